#pragma once

#include "engine/core/Color.h"

#include <memory>

namespace Engine {

class Texture;

enum class Shading {
    Lit,   ///< Soft two-tone light from the sun.
    Unlit, ///< The colours as they are; cheaper, so meant for whatever covers much of the screen.
};

enum class Blending {
    Opaque,
    Alpha,    ///< See-through; drawn after everything opaque, from both sides unless told otherwise.
    Additive, ///< Like Alpha, but only ever brightens.
};

/// How a surface looks, shared through a shared_ptr; copy it to vary it. A surface's colour is its vertex colour times
/// `Tint`, times `Image` on the shapes that were given texture coordinates.
struct Material {
    Shading Light = Shading::Lit;
    Blending Blend = Blending::Opaque;
    Color Tint;
    std::shared_ptr<Texture> Image;
    bool ShowsThrough = false; ///< A convex mesh that is small on the screen shows faintly through what hides it.
    /// See-through, the far side of a solid that fades would show through its near one.
    bool BothSides = true;
    int Order = 0; ///< See-through surfaces are drawn by rising order, and from far to near within one order.

    /// As the scene's sky, a material shows `Tint` overhead and this colour at the horizon.
    Color HorizonTint;
};

} // namespace Engine
