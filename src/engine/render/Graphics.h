#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace Engine {

class DrawList2D;
class RenderTexture;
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

    /// Asks for a still life to be drawn in a quiet frame before it is first shown, so that a view full of them opens
    /// without a pause. Only a weak hold is kept.
    static void DrawAhead(const std::shared_ptr<RenderTexture>& picture);

    /// Lets quiet frames draw those asked for ahead, as while a menu waits for the player; not during play, whose
    /// frames have no time to spare.
    static void AllowDrawingAhead(bool allowed);

    /// The next still life asked for ahead that still exists, taken off the list; none when the list is done or
    /// drawing ahead is not allowed.
    static std::shared_ptr<RenderTexture> TakeAhead();
};

} // namespace Engine
