#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerRouter.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class LayoutRule;
class Mask;
class SceneObject;

/// A graphic that is on the screen, with what the objects above it do to it.
struct ShownGraphic {
    Graphic* Source = nullptr;
    float Opacity = 1.0f;
    bool CatchesPointer = true;
    Rect Clip; ///< Screen pixels from the bottom left.
    const Mask* NearestMask = nullptr;
};

/// The toolkit's own state: it keeps the canvases fitted and laid out, and knows what lies where.
class UiSystem {
public:
    UiSystem();

    std::vector<Ref<Canvas>> Canvases;  ///< The live ones.
    std::vector<Ref<LayoutRule>> Rules; ///< The live ones.
    PointerRouter Router;

    /// Follows the screen's size and applies the layout rules until all is at rest.
    void Settle();

    /// Back to front, without what is masked or off the screen.
    std::vector<ShownGraphic> Shown() const;

    /// The object of the topmost graphic that catches the pointer there; null when there is none.
    static SceneObject* HitTest(const std::vector<ShownGraphic>& shown, Vec2 point);
};

} // namespace Engine
