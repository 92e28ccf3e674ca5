/*
 * Keeps the quality level and the sky material in one settings object, which the four accessors
 * reach through the same Global lookup; it starts at High quality with no sky.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Global.h"

namespace Engine {
namespace {

struct GraphicsSettings {
    Graphics::Quality Level = Graphics::Quality::High;
    std::shared_ptr<Material> Sky;
};

} // namespace

Graphics::Quality Graphics::QualityLevel() {
    return Global<GraphicsSettings>().Level;
}

void Graphics::SetQualityLevel(Quality level) {
    Global<GraphicsSettings>().Level = level;
}

const std::shared_ptr<Material>& Graphics::Sky() {
    return Global<GraphicsSettings>().Sky;
}

void Graphics::SetSky(std::shared_ptr<Material> sky) {
    Global<GraphicsSettings>().Sky = std::move(sky);
}

} // namespace Engine
