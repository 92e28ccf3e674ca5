#include "progression/shop/PremiumShopController.h"

#include "data/GameConfig.h"

namespace Game {

using namespace Engine;

namespace {

struct ShopState {
    bool IsInitialized = false;
};

} // namespace

void PremiumShopController::Initialize() {
    Global<ShopState>().IsInitialized = true;
}

bool PremiumShopController::IsInitialized() {
    return Global<ShopState>().IsInitialized;
}

const VipItems* PremiumShopController::GetVipItemGroup() {
    const Ref<PremiumShopController> shop = TryInstance();
    return shop ? shop->VipItemGroups.TryGetValue(GameConfig::Instance().PSEquipmentGroup) : nullptr;
}

} // namespace Game
