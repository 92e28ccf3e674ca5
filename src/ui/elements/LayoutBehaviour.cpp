/*
 * Switches the objects of one layout together and looks up single entries by key. Other layouts
 * are not touched, so changing over takes a deactivation and an activation.
 */
#include "ui/elements/LayoutBehaviour.h"

namespace Game {
using namespace Engine;

void LayoutBehaviour::Switch(unsigned layoutId, bool active) {
    if (const Layout* layout = Layouts.TryGetValue(layoutId)) {
        // Switching on leaves objects with DefaultActive false hidden; switching off hides them
        // all.
        for (const auto& [key, entry] : layout->LayoutObjects)
            entry.Object->SetActive(active && entry.DefaultActive);
    }
}

bool LayoutBehaviour::FillLayoutObjectReference(unsigned layoutId, const std::string& key,
                                                Ref<SceneObject>& object) const {
    const Layout* layout = Layouts.TryGetValue(layoutId);
    const LayoutObject* entry = layout ? layout->LayoutObjects.TryGetValue(key) : nullptr;
    if (entry)
        object = entry->Object;
    return entry != nullptr;
}

} // namespace Game
