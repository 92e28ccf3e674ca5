#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Shows the `Cloth` on its object, with one repeat of the material's image between neighbouring points.
class ClothRenderer : public Renderer {
public:
    void Submit(RenderQueue& queue, const Viewpoint& viewpoint) const override;
};

} // namespace Engine
