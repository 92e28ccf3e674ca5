#pragma once

#include "engine/core/Json.h"

#include <memory>

namespace Playtest {

class Thumb;

/// Plays one kind of game as a person would: it looks at the pitch and moves a thumb.
class ScriptedPlayer {
public:
    virtual ~ScriptedPlayer() = default;

    /// The player for the game in which the finger counts right now; null when there is none.
    static std::unique_ptr<ScriptedPlayer> ForPlayUnderWay();

    virtual bool HasPlayEnded() const = 0;

    /// Before each frame.
    virtual void Act(Thumb& thumb) = 0;

    virtual Engine::Json Score() const = 0;
};

} // namespace Playtest
