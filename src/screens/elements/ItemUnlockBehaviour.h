#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

class Lootable;
class LootData;

/// The unlock progress of one item after each result: the item fills up, a share each time, in the order of the
/// remote list, and is offered for a video when it is full.
class ItemUnlockBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Label> UnlockPercentageText;
    Engine::Ref<Engine::SceneObject> AllUnlockedText;
    Engine::Ref<Engine::Image> UnlockItemImage;
    Engine::Ref<Engine::Image> UnlockItemBlackMask; ///< Filled to the progress.
    int UnlockItemVisualSpeed = 1;                  ///< Points per frame while it fills.
    /// The scene's loot table unless set.
    const LootData* Loot = nullptr;

    /// At each opening of the result.
    void Initialize();

    void OnUpdate() override;

    /// The item in progress; none when all are done.
    const std::shared_ptr<Lootable>& Item() const { return _item; }

private:
    const LootData* Data() const;
    /// The first of the list that can still be won, its progress back at 0; none without one.
    std::shared_ptr<Lootable> NextItem() const;
    void ShowAllUnlocked();
    void Finish();

    bool _initialized = false;
    bool _fillingDone = false;
    std::shared_ptr<Lootable> _item;
    int _nextPercentage = 0;
};

} // namespace Game
