#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

class CharacterBehaviour;
enum class GoalReason;
enum class Side;
struct MatchStatistics;

/// Help for beginners: a hand that shows the controls on the versus screen, and a few hints during play.
class TutorialBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Label> CenterHintText; ///< Over the player.
    Engine::Ref<Engine::Label> TopHintText;
    Engine::Ref<Engine::SceneObject> BottomTutorial;
    Engine::Ref<Engine::SceneObject> Hand;
    Engine::Ref<Engine::Image> CircleImage;
    Engine::Ref<Engine::Image> CircleFillImage;
    Engine::Color CircleImageInitialColor;

    /// The little figure's clip: "ShotAnim", "SlideAnim", or empty for its still pose.
    Engine::Event<std::string_view> FigureClipChanged;

    void ToggleBottomTutorial(bool value);

    /// Shows a shot and a slide, twice; it runs to its end even while hidden.
    void PlayBottomTutorialAnimation();
    void SetHintText(std::string text, bool on);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine DemonstrateControls();
    void OnMatchStarted();
    void OnMatchEnded(const MatchStatistics& statistics);
    void OnGoalScored(GoalReason reason, CharacterBehaviour* scorer, Side side);
    void OnPlayerFullyCharged(bool charged);

    Engine::RoutineId _demonstration = Engine::RoutineId::None;
};

} // namespace Game
