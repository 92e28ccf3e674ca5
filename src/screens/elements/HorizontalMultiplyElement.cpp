/*
 * Drives the arrow of a multiplier gauge with an endless tween and maps the arrow's x to a bonus
 * area. A caller starts the sweep, stops it, then reads the area, since stopping leaves the arrow
 * in place.
 */
#include "screens/elements/HorizontalMultiplyElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"

namespace Game {
using namespace Engine;

// Each edge is computed from the ends rather than by adding widths, which could leave the last area a hair short.
std::vector<BonusArea> HorizontalMultiplyElement::EvenAreas(float start, float end, std::span<const int> multipliers) {
    std::vector<BonusArea> areas;
    const auto count = static_cast<float>(multipliers.size());
    // With 0 to 300 and three multipliers the edges are 0, 100, 200 and 300. Neighbours get their
    // shared edge from the same call, so no gap can open between them. An empty list never reaches
    // the division by `count`.
    const auto edge = [&](size_t index) {
        return index == multipliers.size() ? end : start + (end - start) * (static_cast<float>(index) / count);
    };
    for (size_t index = 0; index < multipliers.size(); ++index)
        areas.push_back({edge(index), edge(index + 1), multipliers[index]});
    return areas;
}

void HorizontalMultiplyElement::StartArrowMovement() {
    // Otherwise a second start would leave two tweens moving one arrow.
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
