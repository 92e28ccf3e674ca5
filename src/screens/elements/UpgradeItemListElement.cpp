/*
 * Builds one row per upgrade from a template and keeps references to the rows so that the next
 * filling or Dispose can destroy them.
 */
#include "screens/elements/UpgradeItemListElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

namespace Game {
using namespace Engine;

void UpgradeItemListElement::Initialize(const std::vector<UpgradeData>& upgrades) {
    // Filling with 3 upgrades after 5 leaves 3 rows, not 8; an empty list leaves none.
    Dispose();
    SceneObject& parent = Container ? *Container : Owner();
    for (const UpgradeData& upgrade : upgrades) {
        SceneObject& row = RowTemplate.Instantiate(&parent);
        if (SceneObject* name = row.FindDescendant("Name"))
            name->Require<Label>().SetTerm("Upgrades/" + upgrade.UpgradeId + "Title");
        if (SceneObject* level = row.FindDescendant("Level")) {
            // The parameter is shared by name, so each row sets it just before translating.
            Localization::SetParameter("Level", std::to_string(upgrade.Level));
            level->Require<Label>().SetText(Localization::Translate("Popups/Lvl"));
        }
        _rows.emplace_back(&row);
    }
}

void UpgradeItemListElement::Dispose() {
    for (const Ref<SceneObject>& row : _rows) {
        if (row)
            row->Destroy();
    }
    _rows.clear();
}

} // namespace Game
