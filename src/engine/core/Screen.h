#pragma once

#include "engine/core/Math.h"

/// What the game is shown on, in pixels.
namespace Engine::Screen {

/// The window's size, in which views are laid out and the pointer moves.
IVec2 Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
void SetSize(IVec2 size);

/// Pixels to the inch.
float Dpi();
void SetDpi(float dpi);

/// The share of the window's size at which the 3D picture is drawn, from 0.1 to 1.
float RenderScale();
void SetRenderScale(float scale);

/// The size of the 3D picture. Setting it picks the render scale that gives that height; the window stays as it is.
IVec2 Resolution();
void SetResolution(IVec2 resolution);

} // namespace Engine::Screen
