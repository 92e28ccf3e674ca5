/*
 * Starts one routine that waits out the delay and then switches the lit picture's object on and
 * off without end.
 */
#include "ui/elements/NewYear_LightbulbElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/CoroutineController.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

void NewYear_LightbulbElement::OnStart() {
    CoroutineController::StartCoroutine(LightbulbRoutine(), "Lightbulb_" + std::to_string(Owner().InstanceId()));
}

Routine NewYear_LightbulbElement::LightbulbRoutine() {
    co_await Seconds(InitialDelay);
    // Lit comes first: with an interval of 3, on for seconds 0 to 3, off for 3 to 6.
    for (bool lit = true;; lit = !lit) {
        LitBulbImage->Owner().SetActive(lit);
        co_await Seconds(Interval);
    }
}

} // namespace Game
