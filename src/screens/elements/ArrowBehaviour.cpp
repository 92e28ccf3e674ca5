/*
 * Moves a marker along with a level bar by running a keyed coroutine between the bar's start and
 * end events. The events are static, so the animation of any level bar triggers them.
 */
#include "screens/elements/ArrowBehaviour.h"

#include "data/GameConfig.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/CoroutineController.h"
#include "screens/elements/LevelBarElement.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

void ArrowBehaviour::OnCreate() {
    // Without the subscriptions the marker is placed just when the component is enabled.
    if (GameConfig::Instance().TapTimingGameOverEnabled)
        return;
    LevelBarElement::LevelBarAnimationStarted.Subscribe(this, &ArrowBehaviour::StartFollowing);
    LevelBarElement::LevelUp.Subscribe(this, &ArrowBehaviour::Place);
    LevelBarElement::EndArrowSynched.Subscribe(this, [this] {
        // Stopping first leaves the final position to the last Place.
        StopFollowing();
        Place();
    });
}

void ArrowBehaviour::Place() {
    Marker->SetAnchoredPosition({LevelBar->ArrowPos() + OffsetArrow, Marker->AnchoredPosition().y});
}

void ArrowBehaviour::StartFollowing() {
    // A repeated start would otherwise run a second loop under the same key.
    if (!CoroutineController::IsCoroutineRunning(ArrowCoroutine))
        CoroutineController::StartCoroutine(Follow(), ArrowCoroutine);
}

void ArrowBehaviour::StopFollowing() {
    if (CoroutineController::IsCoroutineRunning(ArrowCoroutine))
        CoroutineController::StopCoroutine(ArrowCoroutine);
}

Routine ArrowBehaviour::Follow() {
    // Does not end by itself; StopFollowing has to stop it.
    while (true) {
        Place();
        co_await NextFrame();
    }
}

} // namespace Game
