/*
 * Builds the list's rows from a template and keeps references to them, so that the next Initialize
 * or Dispose can remove them.
 */
#include "screens/elements/upgrades/UpgradeItemListElement.h"

#include "engine/scene/SceneObject.h"
#include "screens/elements/upgrades/UpgradeItemElement.h"

namespace Game {

using namespace Engine;

void UpgradeItemListElement::Initialize(const std::vector<UpgradeData>& data) {
    // Old rows go first, or a second call would add to them.
    Dispose();
    SceneObject& parent = Container ? *Container : Owner();
    for (const UpgradeData& row : data) {
        UpgradeItemElement& element = UpgradeItemElementTemplate.Instantiate(&parent).Require<UpgradeItemElement>();
        element.SetData(row);
        _rows.emplace_back(&element);
    }
}

void UpgradeItemListElement::Dispose() {
    // They go at the end of the frame, hidden until then.
    for (const Ref<UpgradeItemElement>& row : _rows) {
        // A row may have been destroyed elsewhere in the meantime.
        if (row) {
            row->Owner().SetActive(false);
            row->Owner().Destroy();
        }
    }
    _rows.clear();
}

} // namespace Game
