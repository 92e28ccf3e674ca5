#include "screens/elements/HorizontalMultiplyElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"

namespace Game {
using namespace Engine;

void HorizontalMultiplyElement::StartArrowMovement() {
    Stop();
    AnchoredRect& arrow = *Gauge;
    arrow.SetAnchoredPosition({StartingPosition, arrow.AnchoredPosition().y});
    const Ref<AnchoredRect> handle = &arrow;
    _sweep = Tween::To(
                 &arrow.Owner(), [handle] { return handle->AnchoredPosition().x; },
                 [handle](float x) {
                     handle->SetAnchoredPosition({x, handle->AnchoredPosition().y});
                 },
                 EndingPosition, SweepSeconds)
                 .WithEase(EaseType)
                 .WithLoops(Tween::Forever, LoopMode::Yoyo);
}

void HorizontalMultiplyElement::Stop() {
    _sweep.Kill();
}

BonusArea HorizontalMultiplyElement::GetCurrentAreaFromList() const {
    const float x = Gauge->AnchoredPosition().x;
    for (const BonusArea& area : BonusAreas) {
        if (area.IsArrowInArea(x))
            return area;
    }
    return {};
}

} // namespace Game
