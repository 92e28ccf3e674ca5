/*
 * Finds or adds the object's `AnchoredRect` on first use, then reuses it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"

namespace Engine {

AnchoredRect& Graphic::Area() const {
    if (!_area)
        _area = &Owner().GetOrAdd<AnchoredRect>();
    return *_area;
}

} // namespace Engine
