#pragma once

#include "data/models/UpgradeData.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprites.h"

#include <map>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

/// A row that shows one upgrade: its picture, its name and its level.
class UpgradeItemElement : public Engine::Component {
public:
    Engine::Ref<Engine::Image> Icon; ///< Optional.
    Engine::Ref<Engine::Label> Title;
    Engine::Ref<Engine::Label> UpgradeLevelText;        ///< Optional.
    std::map<std::string, Engine::SpritePtr> IconsById; ///< By `UpgradeId`.
    std::string LevelTerm;                              ///< Optional: shows the level through this term's "{Level}".

    UpgradeData Data;

    virtual void SetData(const UpgradeData& viewData);
    virtual std::string GetLevelString() const;

protected:
    /// The price as the player reads it, with the thousands separators of the language shown.
    static void ShowPrice(Engine::Label& label, float price);
};

} // namespace Game
