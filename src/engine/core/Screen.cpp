/*
 * Keeps the window's size, density and render scale in one shared `Metrics`, from which the
 * picture's resolution is worked out.
 */
#include "engine/core/Screen.h"

#include "engine/core/Global.h"

namespace Engine::Screen {
namespace {

struct Metrics {
    IVec2 Size{540, 960};
    float Dpi = 160.0f;
    float RenderScale = 1.0f;
};

} // namespace

IVec2 Size() {
    return Global<Metrics>().Size;
}
void SetSize(IVec2 size) {
    // At least 1 each way, since `SetResolution` divides by the height.
    Global<Metrics>().Size = glm::max(size, 1);
}
float Dpi() {
    return Global<Metrics>().Dpi;
}
void SetDpi(float dpi) {
    Global<Metrics>().Dpi = dpi;
}
float RenderScale() {
    return Global<Metrics>().RenderScale;
}
void SetRenderScale(float scale) {
    Global<Metrics>().RenderScale = Math::Clamp(scale, 0.1f, 1.0f);
}

IVec2 Resolution() {
    // A window of 540 by 960 at scale 0.5 gives 270 by 480.
    return glm::round(Vec2(Size()) * RenderScale());
}
void SetResolution(IVec2 resolution) {
    SetRenderScale(static_cast<float>(resolution.y) / static_cast<float>(Height()));
}

} // namespace Engine::Screen
