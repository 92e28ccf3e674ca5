/*
 * Builds tweens for interface objects by giving `Tween::To` a getter, a setter, an end value and a
 * time. The single-axis moves share two helpers, while the other tweens handle their whole value
 * or one channel directly. The lambdas capture reference parameters by reference, which binds them
 * to the caller's object and not to the finished call, so that object must exist whenever a tween
 * calls them.
 */
#include "engine/ui/UiTween.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine::UiTween {
namespace {

// `axis` indexes the position vector, 0 for x and 1 for y.
Tween AnchoredMoveAlong(AnchoredRect& rect, int axis, float to, float seconds) {
    const auto get = [&rect, axis] { return rect.AnchoredPosition()[axis]; };
    const auto set = [&rect, axis](float value) {
        // The position is read afresh at each step and only one axis replaced, so another tween
        // can move the other axis at the same time.
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return Tween::To(&rect.Owner(), get, set, to, seconds);
}

Tween LocalMoveAlong(SceneObject& object, int axis, float to, float seconds) {
    const auto get = [&object, axis] { return object.LocalPosition()[axis]; };
    const auto set = [&object, axis](float value) {
        // As above, the two other axes keep whatever value they have at this step.
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return Tween::To(&object, get, set, to, seconds);
}

} // namespace

// Writes both axes at each step, so it would overwrite an AnchoredMoveY that runs on the same
// rectangle.
Tween AnchoredMove(AnchoredRect& rect, Vec2 position, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    return Tween::To(
        &rect.Owner(), get, [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, position, seconds);
}

Tween AnchoredMoveY(AnchoredRect& rect, float y, float seconds) {
    return AnchoredMoveAlong(rect, 1, y, seconds);
}

Tween LocalMoveX(SceneObject& object, float x, float seconds) {
    return LocalMoveAlong(object, 0, x, seconds);
}

Tween Resize(AnchoredRect& rect, Vec2 sizeDelta, float seconds) {
    const auto get = [&rect] { return rect.SizeDelta(); };
    return Tween::To(
        &rect.Owner(), get, [&rect](Vec2 value) { rect.SetSizeDelta(value); }, sizeDelta, seconds);
}

// Writes the whole colour, alpha included, so it competes with a Fade of the same graphic.
Tween Tint(Graphic& graphic, Color tint, float seconds) {
    const auto get = [&graphic] { return graphic.Tint(); };
    return Tween::To(
        &graphic, get, [&graphic](Color value) { graphic.SetTint(value); }, tint, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    const auto get = [&graphic] { return graphic.Tint().A; };
    return Tween::To(
        &graphic, get, [&graphic](float value) { graphic.SetAlpha(value); }, alpha, seconds);
}

// Changes the group's own alpha and leaves the graphics' tints alone; UiSystem multiplies it into
// the opacity of everything below the group when it collects the graphics.
Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    const auto get = [&group] { return group.Alpha; };
    return Tween::To(
        &group, get, [&group](float value) { group.Alpha = value; }, alpha, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    const auto get = [&image] { return image.FillAmount(); };
    return Tween::To(
        &image, get, [&image](float value) { image.SetFillAmount(value); }, amount, seconds);
}

} // namespace Engine::UiTween
