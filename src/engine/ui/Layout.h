#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

#include <vector>

namespace Engine {

class AnchoredRect;
class LayoutRule;

namespace Layout {

/// Brings everything at and below the object into place now, rather than before the frame is drawn.
void Rebuild(SceneObject& root);

/// One rule's result is another's input, so they are applied in rounds.
void ApplyUntilAtRest(const std::vector<Ref<LayoutRule>>& rules);

} // namespace Layout

/// A component that sizes or places rectangles while it is enabled.
class LayoutRule : public Component {
public:
    /// Does its work if anything it depends on has changed, and says whether it had to.
    virtual bool Apply() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// How a layout group treats this child. Without one, a child keeps its size and is only placed.
class LayoutItem : public Component {
public:
    Vec2 MinSize;              ///< Where above zero, the size it is given, before any share of the room to spare.
    float Flexible = 0.0f;     ///< Above zero, its weight in sharing out the room left along a row or column.
    bool IgnoreLayout = false; ///< It stays where it is and takes no room.
};

/// Gives its rectangle the size of the label or layout group on the same object.
class SizeFitter : public LayoutRule {
public:
    bool FitsWidth = true;
    bool FitsHeight = false;
    float MaxWidth = 1e6f; ///< Beyond it a best-fit label shrinks instead.

    bool Apply() override;
};

/// Places the active children that have a rectangle.
class LayoutGroup : public LayoutRule {
public:
    Insets Padding;
    float Spacing = 0.0f;
    Alignment ChildAlignment = Alignment::MiddleCenter;

    /// What the children took when they were last placed, with the padding.
    Vec2 ContentSize() const { return _contentSize; }

    bool Apply() final;

protected:
    struct Child {
        AnchoredRect* Area = nullptr;
        int Id = 0; ///< A new child may have the address of one that was destroyed.
        Vec2 Size;
        Vec2 MinSize;
        float Flexible = 0.0f;

        bool operator==(const Child&) const = default;
    };

    /// Places the children in a room of that size and returns what they take of it.
    virtual Vec2 Arrange(const std::vector<Child>& children, Vec2 room) = 0;

    /// `corner` is the child's top left, measured right and down from the top left of the room.
    void Place(const Child& child, Vec2 corner, Vec2 size) const;

    /// The share of the spare room that lies left of and above the children.
    Vec2 SpareShare() const;

private:
    struct Inputs {
        std::vector<Child> Children;
        Vec2 Size;
        Insets Padding;
        float Spacing = 0.0f;
        Alignment ChildAlignment = Alignment::MiddleCenter;

        bool operator==(const Inputs&) const = default;
    };

    Inputs ReadInputs() const;

    Inputs _applied;
    Vec2 _contentSize;
};

enum class Axis { Horizontal, Vertical };

/// A row from the left, or a column from the top.
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(Axis axis) : _axis(axis) {}

    bool StretchAcross = false; ///< Makes the children as wide as a column, or as high as a row.

private:
    Vec2 Arrange(const std::vector<Child>& children, Vec2 room) override;

    Axis _axis;
};

/// Equal cells in rows, as many to a row as fit.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cellSize) : _cellSize(cellSize) {}

private:
    Vec2 Arrange(const std::vector<Child>& children, Vec2 room) override;

    Vec2 _cellSize;
};

} // namespace Engine
