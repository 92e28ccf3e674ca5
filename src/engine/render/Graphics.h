#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace Engine {

class DrawList2D;
struct Material;

/// What holds for every picture. Nothing here needs a graphics driver.
class Graphics {
public:
    enum class Quality {
        Low,    ///< As Medium, and meshes keep their coarse form until they are very close.
        Medium, ///< Without smoothed edges.
        High,
    };

    /// Raised for each picture that is drawn, to have the list filled with what goes over the 3D scene.
    static inline StaticEvent<DrawList2D&> DrawingOverlay;

    static Quality QualityLevel();
    static void SetQualityLevel(Quality level);

    /// What cameras without a target show behind everything; may be none.
    static const std::shared_ptr<Material>& Sky();
    static void SetSky(std::shared_ptr<Material> sky);
};

} // namespace Engine
