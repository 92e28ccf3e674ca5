/*
 * Fits root canvases to the screen and lists enabled canvases in the global `UiSystem`.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

float Canvas::PixelsPerUnit() {
    // At least one pixel, since `FitScreen` divides by the result. A 1080 by 2400 screen gives
    // ratios 1 and 1.25, so 1 pixel per unit and 2400 units of height.
    const Vec2 ratio = Vec2(glm::max(Screen::Size(), 1)) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

bool Canvas::IsRoot() const {
    return !Owner().Parent() || !Owner().Parent()->GetInParents<Canvas>();
}

void Canvas::FitScreen() {
    if (!IsRoot())
        return;
    const Vec2 screen = Screen::Size();
    Owner().SetLocalScale(Vec3(PixelsPerUnit()));
    Owner().SetLocalPosition(Vec3(screen / 2.0f, 0));
    Owner().GetOrAdd<AnchoredRect>().SetSizeDelta(screen / PixelsPerUnit());
}

void Canvas::OnEnable() {
    Global<UiSystem>().Canvases.emplace_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(Global<UiSystem>().Canvases, this);
}

} // namespace Engine
