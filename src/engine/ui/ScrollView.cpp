/*
 * Scrolls by setting the content's anchored y, which is itself the offset. While a finger drags,
 * the drag callbacks place the content and `OnLateUpdate` only measures its speed; after the
 * release that speed drives `Coast`. Every movement ends in `MoveTo`, which raises `Scrolled` only
 * when the offset really changes.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

// Of a speed of 1000, about 283 is left after half a second and 80 after a whole one.
constexpr float SpeedKeptPerSecond = 0.08f;
constexpr float RestSpeed = 8.0f;
constexpr float SpringSeconds = 0.1f;
constexpr float OverpullShare = 0.35f;     ///< How much of the finger's movement counts beyond an end.
constexpr float SpeedTrackingRate = 18.0f; ///< A second; how quickly the speed follows the finger's.
constexpr float UnitsPerNotch = 160.0f;

} // namespace

float ScrollView::VerticalPosition() const {
    // Content that fits has nowhere to scroll; it counts as being at the top, which also avoids a
    // division by zero.
    return MaxOffset() > 0.0f ? 1.0f - Math::Clamp01(Offset() / MaxOffset()) : 1.0f;
}

void ScrollView::SetVerticalPosition(float position) {
    // The layout is brought up to date first, because `MaxOffset` depends on the content's height.
    Layout::Rebuild(Content->Owner());
    SetOffset((1.0f - position) * MaxOffset());
}

float ScrollView::Offset() const {
    return Content->AnchoredPosition().y;
}

void ScrollView::SetOffset(float offset) {
    _velocity = 0.0f;
    MoveTo(Math::Clamp(offset, 0.0f, MaxOffset()));
}

float ScrollView::MaxOffset() const {
    return std::max(Content->Height() - Owner().Require<AnchoredRect>().Height(), 0.0f);
}

void ScrollView::TurnWheel(float notches) {
    SetOffset(Offset() - notches * UnitsPerNotch);
}

void ScrollView::OnBeginDrag(const PointerRecord& pointer) {
    if (!IsLive())
        return;
    _dragged = true;
    _lastOffset = Offset();
    // Measured from where the finger went down, so the first drag also makes up for the distance
    // moved before the drag began.
    _grabOffset = Offset() - HeightOf(pointer.PressPosition);
}

void ScrollView::OnDrag(const PointerRecord& pointer) {
    if (!_dragged)
        return;
    const float wanted = _grabOffset + HeightOf(pointer.Position);
    const float within = Math::Clamp(wanted, 0.0f, MaxOffset());
    // A wanted offset of -100 shows as -35; with a maximum of 500, 600 shows as 535.
    MoveTo(within + (wanted - within) * OverpullShare);
}

void ScrollView::OnEndDrag(const PointerRecord& /*pointer*/) {
    _dragged = false;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (seconds <= 0.0f)
        return;
    if (_dragged) {
        const float speed = (Offset() - std::exchange(_lastOffset, Offset())) / seconds;
        // Smoothed, so that one uneven frame doesn't decide the speed of a fling. At 60 frames a
        // second each frame goes 0.3 of the way.
        _velocity = Math::Lerp(_velocity, speed, seconds * SpeedTrackingRate);
    } else {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    _dragged = false;
    _velocity = 0.0f;
}

// Springs back from more than one unit beyond an end, otherwise coasts while fast enough, and
// otherwise comes to rest within the range.
void ScrollView::Coast(float seconds) {
    const float within = Math::Clamp(Offset(), 0.0f, MaxOffset());
    if (std::abs(Offset() - within) > 1.0f) {
        MoveTo(Math::SmoothDamp(Offset(), within, _velocity, SpringSeconds, seconds));
        // What is left of the spring's speed would carry it on inward.
        if (std::abs(Offset() - within) <= 1.0f)
            SetOffset(within);
    } else if (std::abs(_velocity) > RestSpeed) {
        // The power makes the slowdown the same at any frame rate.
        _velocity *= std::pow(SpeedKeptPerSecond, seconds);
        MoveTo(Offset() + _velocity * seconds);
    } else {
        SetOffset(within);
    }
}

void ScrollView::MoveTo(float offset) {
    if (offset == Offset())
        return;
    Content->SetAnchoredPosition({Content->AnchoredPosition().x, offset});
    Scrolled.Raise(VerticalPosition());
}

float ScrollView::HeightOf(Vec2 screenPoint) const {
    // Taken in the view's own space, not the content's, which moves along with the finger.
    return Owner().WorldToLocal(Vec3(screenPoint, 0)).y;
}

} // namespace Engine
