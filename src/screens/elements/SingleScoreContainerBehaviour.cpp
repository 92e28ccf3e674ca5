/*
 * Writes the match's remaining time into a label on each update, and tints the label red on each
 * enabling.
 */
#include "screens/elements/SingleScoreContainerBehaviour.h"

#include "engine/ui/Label.h"
#include "match/MatchController.h"
#include "match/SceneController.h"

namespace Game {
using namespace Engine;

void SingleScoreContainerBehaviour::OnEnable() {
    CountdownTimerText->SetTint({1, 0, 0});
}

void SingleScoreContainerBehaviour::OnUpdate() {
    // Without a match the label keeps its last text.
    if (const Ref<MatchController> match = SceneController::Instance()->MatchController())
        CountdownTimerText->SetText(std::to_string(match->RemainingMatchTime()));
}

} // namespace Game
