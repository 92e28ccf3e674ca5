#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A layer of the interface. Layers are drawn, and take the pointer, by sorting order, and within a layer in the order
/// of the hierarchy. A canvas with none above it fills the screen; one below another is a layer of its own only while
/// it overrides the sorting, and may be added and destroyed at any time to lift a widget.
class Canvas : public Component {
public:
    /// A root canvas is scaled so that it is at least this large in layout units, and exactly so along one side.
    static constexpr Vec2 ReferenceSize{1080.0f, 1920.0f};

    /// Screen pixels to one layout unit.
    static float PixelsPerUnit();

    int SortingOrder = 0;
    bool OverrideSorting = false;

    bool IsRoot() const;

    /// Gives a root canvas the screen's size; the toolkit does so in every frame.
    void FitScreen();

    void OnEnable() override;
    void OnDisable() override;
};

/// Fades everything at and below its object, or lets the pointer through it.
class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    bool CatchesPointer = true;
};

/// Cuts off what is drawn at and below its object, and the pointer with it, at the object's rectangle.
class Mask : public Component {
public:
    float CornerRadius = 0.0f;
};

} // namespace Engine
