#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What a change of parent leaves as it is.
enum class Keep { Local, World };

/// Whether a search looks at objects that are switched off.
enum class Search { Active, All };

/// A node of the scene: a name, a placement, children and components. Made by `Scene::Create` or `AddChild`.
class SceneObject final : public Object {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    /// How often the object has become active in the hierarchy after being inactive.
    int ActivationCount() const { return _activationCount; }

    /// Creates, enables or disables the components below before it returns.
    void SetActive(bool active);

    /// Removes the object and all below it at the end of the frame.
    void Destroy();

    // Hierarchy

    /// Null for a root.
    SceneObject* Parent() const;
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);

    /// A new last child on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});

    /// Copy the list before a loop that moves or adds children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    void SetSiblingIndex(int index); ///< Clamped.

    /// The first direct child of that name, or the first at any depth; null when there is none.
    SceneObject* FindChild(std::string_view name) const;
    SceneObject* FindDescendant(std::string_view name) const;

    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    // Placement

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const; ///< The product of the scales above, which ignores their rotations.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * Math::Right; }
    Vec3 Up() const { return Rotation() * Math::Up; }
    Vec3 Forward() const { return Rotation() * Math::Forward; }
    void LookAt(Vec3 point, Vec3 up = Math::Up);

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1.0f); }
    Vec3 WorldToLocal(Vec3 point) const;

    /// Differs from its last reading whenever the world placement may have changed since.
    std::uint32_t PlacementVersion() const;

    // Components

    /// On an active object the component is created and enabled at once, so builders work on inactive ones.
    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        using Inherited = void (Component::*)();
        constexpr bool inheritsFixed = requires {
            requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
        };
        constexpr bool inheritsUpdate = requires {
            requires std::same_as<decltype(&T::OnUpdate), Inherited>;
        };
        constexpr bool inheritsLate = requires {
            requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
        };
        T* component = new T(std::forward<Arguments>(arguments)...);
        Adopt(component, {!inheritsFixed, !inheritsUpdate, !inheritsLate});
        return *component;
    }

    /// In the order in which they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be any interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const std::unique_ptr<Component>& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// Looks at this object, then upward.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    /// Looks at this object, active or not, then depth first through its children.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        T* match = Get<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            if (search == Search::All || (*child)->_activeSelf)
                match = (*child)->GetInChildren<T>(search);
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsBelow(search)) {
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        }
        return matches;
    }

    /// Calls `callback` for each created component while the object is active, logging exceptions.
    void Notify(const std::function<void(Component&)>& callback);

private:
    friend class Scene;

    SceneObject(std::string name, SceneObject* parent, bool active);
    ~SceneObject() override;

    void Adopt(Component* component, Component::Ticks ticks);
    void Remove(Component& component);
    std::vector<Component*> ComponentsBelow(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& components) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkMoved();

    std::string _name;
    std::string _tag;
    int _layer = Layers::Default;
    bool _activeSelf;
    bool _activeInHierarchy;
    int _activationCount = 0;

    SceneObject* _parent;                ///< Roots hang under the scene's own hidden object.
    std::vector<SceneObject*> _children; ///< Owned.
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1.0f};
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable std::uint32_t _placementVersion = 0;
    mutable bool _moved = true; ///< When set, it is set on everything below too.
};

} // namespace Engine
