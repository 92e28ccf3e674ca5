/*
 * Cycles the label through none, one, two and three dots, half a second each, for as long as the
 * routine runs.
 */
#include "ui/elements/LoadingDotBehaviour.h"

#include "engine/ui/Label.h"

namespace Game {
using namespace Engine;

Routine LoadingDotBehaviour::CountDots() {
    constexpr float StepSeconds = 0.5f;
    for (std::size_t dots = 0;; dots = (dots + 1) % 4) {
        DotText->SetText(std::string(dots, '.'));
        co_await Seconds(StepSeconds);
    }
}

} // namespace Game
