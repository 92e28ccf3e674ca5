#include "screens/elements/upgrades/UpgradeItemElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game {

using namespace Engine;

void UpgradeItemElement::SetData(const UpgradeData& viewData) {
    Data = viewData;
    Title->SetTerm("Upgrades/" + Data.UpgradeId + "Title");
    if (const auto icon = IconsById.find(Data.UpgradeId); Icon && icon != IconsById.end())
        Icon->SetPicture(icon->second);
    // Made again in each language that is chosen while the row shows.
    if (UpgradeLevelText)
        UpgradeLevelText->SetLocalized([row = Ref(this)] { return row ? row->GetLevelString() : std::string(); });
}

std::string UpgradeItemElement::GetLevelString() const {
    if (LevelTerm.empty())
        return std::to_string(Data.Level);
    // Composed at any later time, so the level goes to this text alone and never to the shared parameters.
    return Localization::Translate(LevelTerm, {{"Level", std::to_string(Data.Level)}});
}

void UpgradeItemElement::ShowPrice(Label& label, float price) {
    label.SetLocalized([price] { return Culture::Current().N0(price); });
}

} // namespace Game
