#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

struct Material;
class RenderQueue;
struct Viewpoint;

/// A component that shows something in the 3D picture while it is enabled.
class Renderer : public Component {
public:
    std::shared_ptr<Material> Surface; ///< Shared with whoever else uses it; without one nothing is shown.

    /// Adds what there is to see. Called only for pictures that are really drawn, so it must not affect the game.
    virtual void Submit(RenderQueue& queue, const Viewpoint& viewpoint) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
