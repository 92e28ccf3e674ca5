#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Playtest {

/// Plays a Coin Rush: it runs at the nearest bot that still stands, and keeps running so as not to lose its charge.
class CoinRushPlayer final : public ScriptedPlayer {
public:
    /// A Coin Rush clock is running.
    static bool IsUnderWay();

    bool HasPlayEnded() const override { return !IsUnderWay(); }
    void Act(Thumb& thumb) override;

    /// The coins earned so far.
    Engine::Json Score() const override;
};

} // namespace Playtest
