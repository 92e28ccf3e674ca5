/*
 * Feeds the character's charge and heading to the indicator and switches the arrow as its state
 * changes. From a goal to the next kick-off those changes are ignored.
 */
#include "characters/input/PlayerBottomView.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CurrentMatch.h"

namespace Game {

using namespace Engine;

void PlayerBottomView::Initialize(Camera& gameCam, CharacterBehaviour& character) {
    PlayerIndicator::Initialize(gameCam, character);
    character.StateChanged.Subscribe(this, &PlayerBottomView::OnStateChanged);
    MatchController::GoalScored.Subscribe(this, [this](auto&&...) { SetAwaitingKickOff(true); });
    MatchController::KickOffDone.Subscribe(this, [this] { SetAwaitingKickOff(false); });
}

float PlayerBottomView::GetFillAmount() {
    return Character()->Charge();
}

Vec3 PlayerBottomView::GetForward() const {
    return Character()->Owner().Forward();
}

void PlayerBottomView::SetAwaitingKickOff(bool awaiting) {
    // Hides the arrow at both ends of the wait, so after a kick-off it stays hidden until the
    // character next changes state. A repeated notice does nothing.
    if (std::exchange(_awaitingKickOff, awaiting) != awaiting)
        ToggleDirectionArrow(false);
}

void PlayerBottomView::OnStateChanged(CharacterBehaviour&, CharacterStates state) {
    if (_awaitingKickOff || !DirectionArrow)
        return;
    const Ref<MatchController> match = CurrentMatch();
    if ((match && match->GoalCelebration) || state == CharacterStates::Idle || state == CharacterStates::Tackled) {
        ToggleDirectionArrow(false);
        SetFullBar(false);
    } else {
        // A hidden arrow is not turned by the late update, so its heading is out of date until
        // aimed here.
        UpdateArrowDirection();
        ToggleDirectionArrow(true);
    }
}

} // namespace Game
