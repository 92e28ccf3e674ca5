#include "engine/render/Graphics.h"

#include "engine/core/Global.h"
#include "engine/render/RenderTexture.h"

#include <deque>

namespace Engine {
namespace {

struct GraphicsSettings {
    Graphics::Quality Level = Graphics::Quality::High;
    std::shared_ptr<Material> Sky;
    std::deque<std::weak_ptr<RenderTexture>> Ahead;
    bool AheadAllowed = false;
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

void Graphics::DrawAhead(const std::shared_ptr<RenderTexture>& picture) {
    // Without drawing nothing takes them, so pictures that are gone make no room for new ones.
    std::deque<std::weak_ptr<RenderTexture>>& ahead = Global<GraphicsSettings>().Ahead;
    std::erase_if(ahead, [](const std::weak_ptr<RenderTexture>& waiting) { return waiting.expired(); });
    if (picture && picture->Subject())
        ahead.push_back(picture);
}

void Graphics::AllowDrawingAhead(bool allowed) {
    Global<GraphicsSettings>().AheadAllowed = allowed;
}

std::shared_ptr<RenderTexture> Graphics::TakeAhead() {
    std::deque<std::weak_ptr<RenderTexture>>& ahead = Global<GraphicsSettings>().Ahead;
    while (Global<GraphicsSettings>().AheadAllowed && !ahead.empty()) {
        std::shared_ptr<RenderTexture> next = ahead.front().lock();
        ahead.pop_front();
        if (next)
            return next;
    }
    return nullptr;
}

} // namespace Engine
