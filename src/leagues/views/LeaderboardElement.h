#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "leagues/LeaderboardParams.h"

namespace Engine {
class Label;
}

namespace Game {

class LeaderboardScrollerElement;

/// One tab of the league popup: the board's list under the time left in its season, or a word to try again later
/// when the board could not be had.
class LeaderboardElement : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> TryAgainText;
    Engine::Ref<Engine::Label> CountdownText;
    Engine::Ref<LeaderboardScrollerElement> Scroller;
    Engine::Ref<Engine::SceneObject> CountdownContainer;

    void Initialize(const Orvanta::LeaderboardParams& params);
    bool IsReady() const { return _params.Ready; }
    void InitPlayerCellClone();
    void FocusPlayerCell();

    const Orvanta::LeaderboardParams& Params() const { return _params; }

    void OnUpdate() override;
    void OnDisable() override;

private:
    void UpdateCountdown();

    Orvanta::LeaderboardParams _params;
    Engine::DateTime _expireDateTime;
    std::string _lessThanDayText;
};

} // namespace Game
