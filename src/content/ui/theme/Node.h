#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Layout.h"

namespace Game {

/// Points of a parent to hang a child on, as fractions of its rectangle.
namespace Anchor {
inline constexpr Engine::Vec2 TopLeft{0.0f, 1.0f}, Top{0.5f, 1.0f}, TopRight{1.0f, 1.0f};
inline constexpr Engine::Vec2 Left{0.0f, 0.5f}, Center{0.5f, 0.5f}, Right{1.0f, 0.5f};
inline constexpr Engine::Vec2 BottomLeft{0.0f, 0.0f}, Bottom{0.5f, 0.0f}, BottomRight{1.0f, 0.0f};
} // namespace Anchor

/// What a builder has just made: a rectangle to place, and its main component. It is assigned to whichever `Ref` a view
/// wants: that of the object, of the component, or of any other component on the object.
template <class T>
class Built {
public:
    Built(Engine::SceneObject& object, T& component) : _object(&object), _component(&component) {}

    Built(Engine::SceneObject& object) requires std::same_as<T, Engine::AnchoredRect>
        : Built(object, object.GetOrAdd<T>()) {}

    template <class Other>
    Built(const Built<Other>& other) requires std::same_as<T, Engine::AnchoredRect> : Built(other.Object()) {}

    Engine::SceneObject& Object() const { return *_object; }
    Engine::AnchoredRect& Area() const { return _object->Require<Engine::AnchoredRect>(); }
    T* operator->() const { return _component; }
    T& operator*() const { return *_component; }

    template <class Wanted>
    operator Engine::Ref<Wanted>() const {
        if constexpr (std::same_as<Wanted, Engine::SceneObject>)
            return _object;
        else if constexpr (std::derived_from<T, Wanted>)
            return _component;
        else
            return &_object->Require<Wanted>();
    }

    /// Puts its middle `x` right of and `y` above that point of the parent.
    Built At(Engine::Vec2 anchor, float x = 0, float y = 0) const {
        const Engine::Vec2 size = Area().Size();
        Area().SetAnchors(anchor, anchor);
        Area().SetSizeDelta(size);
        Area().SetAnchoredPosition({x, y});
        return *this;
    }

    /// The same from the parent's middle.
    Built At(float x, float y) const { return At(Anchor::Center, x, y); }

    /// Gives it a fixed size.
    Built Size(float width, float height) const {
        const Engine::Vec2 anchor = (Area().AnchorMin() + Area().AnchorMax()) / 2.0f;
        Area().SetAnchors(anchor, anchor);
        Area().SetSizeDelta({width, height});
        return *this;
    }

    /// Makes `At` place, and scaling keep still, another point of it than the middle.
    Built Pivot(Engine::Vec2 pivot) const {
        Area().SetPivot(pivot);
        return *this;
    }

    /// Stretches it over the parent, or over the part between two anchors, less the insets.
    Built Fill(Engine::Insets insets = {}, Engine::Vec2 from = Anchor::BottomLeft,
               Engine::Vec2 to = Anchor::TopRight) const {
        Area().SetAnchors(from, to);
        Area().SetSizeDelta(-insets.Total());
        Area().SetAnchoredPosition(Engine::Vec2(insets.Left, insets.Bottom) - insets.Total() * Area().Pivot());
        return *this;
    }

    /// A band of that height along the parent's top or bottom, `gap` away from that edge and `side` from the others.
    Built AlongTop(float height, float gap = 0, float side = 0) const {
        return Fill({side, gap, side, -gap - height}, Anchor::TopLeft, Anchor::TopRight);
    }
    Built AlongBottom(float height, float gap = 0, float side = 0) const {
        return Fill({side, -gap - height, side, gap}, Anchor::BottomLeft, Anchor::BottomRight);
    }

    /// In a row or column: takes the room that is left.
    Built Flexible(float weight = 1) const {
        _object->GetOrAdd<Engine::LayoutItem>().Flexible = weight;
        return *this;
    }

    /// In a row, column or grid: stays where it is put.
    Built Floating() const {
        _object->GetOrAdd<Engine::LayoutItem>().IgnoreLayout = true;
        return *this;
    }

    /// Anticlockwise.
    Built Turned(float degrees) const {
        _object->SetLocalRotation(Engine::Math::Euler(0, 0, degrees));
        return *this;
    }

    Built Hidden() const {
        _object->SetActive(false);
        return *this;
    }

    /// Adds a component to the same object.
    template <class Added, class... Arguments>
    Built<Added> Add(Arguments&&... arguments) const {
        return {*_object, _object->Add<Added>(std::forward<Arguments>(arguments)...)};
    }

    /// A named part below it, such as a button's "Caption". Throws when there is none.
    template <class Wanted = Engine::AnchoredRect>
    Built<Wanted> Find(std::string_view name) const {
        Engine::SceneObject& part = *Engine::Ref(_object->FindDescendant(name));
        return {part, part.Require<Wanted>()};
    }

private:
    Engine::SceneObject* _object;
    T* _component;
};

/// Any rectangle. Whatever was built converts to it, and so does a scene object.
using Node = Built<Engine::AnchoredRect>;

} // namespace Game
