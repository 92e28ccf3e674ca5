#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/SerializableDictionary.h"

namespace Game {

/// Groups of objects that are switched on and off together. An unknown id changes and finds nothing.
class LayoutBehaviour : public Engine::Component {
public:
    struct LayoutObject {
        Engine::Ref<Engine::SceneObject> Object;
        bool DefaultActive = true; ///< Its state while its layout is active.
    };

    struct Layout {
        SerializableDictionary<std::string, LayoutObject> LayoutObjects;
    };

    SerializableDictionary<unsigned, Layout> Layouts;

    void ActivateLayout(unsigned layoutId) { Switch(layoutId, true); }
    void DeactivateLayout(unsigned layoutId) { Switch(layoutId, false); }

    /// False, with `object` left alone, when the layout has no such entry.
    bool FillLayoutObjectReference(unsigned layoutId, const std::string& key,
                                   Engine::Ref<Engine::SceneObject>& object) const;

    /// The same for a component of the entry or, if asked, the first below it whose object passes the test.
    template <class T>
    bool FillLayoutObjectReference(unsigned layoutId, const std::string& key, Engine::Ref<T>& component,
                                   bool searchInChildren = false,
                                   const std::function<bool(const Engine::SceneObject&)>& predicator = {}) const {
        Engine::Ref<Engine::SceneObject> object;
        if (!FillLayoutObjectReference(layoutId, key, object))
            return false;
        for (T* candidate : object->GetAllInChildren<T>(Engine::Search::All)) {
            if (searchInChildren ? !predicator || predicator(candidate->Owner()) : object == &candidate->Owner()) {
                component = candidate;
                return true;
            }
        }
        return false;
    }

private:
    void Switch(unsigned layoutId, bool active);
};

} // namespace Game
