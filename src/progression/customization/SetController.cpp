/*
 * Works out whether the uniform, hat and ball on show belong to one VIP pack, and tells listeners
 * when the player's set changes. Initialize ties CheckAndSetPlayerSet to the worn and tried items;
 * each change rebuilds the set and compares its name with the one kept in SetState. The premium
 * shop has to be initialised first, or the sets stay empty.
 */
#include "progression/customization/SetController.h"

#include "data/PlayerData.h"
#include "data/models/TeamData.h"
#include "progression/customization/CustomizationController.h"
#include "progression/shop/PremiumShopController.h"

namespace Game {

using namespace Engine;

namespace {

struct SetState {
    bool Active = false;
    std::optional<std::string> AnnouncedSetName;
};

// Initialize and Dispose both go through this list, so what is subscribed is also what is
// unsubscribed.
std::vector<Event<>*> OutfitChanges() {
    std::vector<Event<>*> events;
    for (const char* key : {"CurrentUniform", "CurrentHat", "CurrentBall"})
        events.push_back(&PlayerData::Stats()[key].Changed);
    for (const char* key : {"TryHatId", "TryBallId", "TryUniformId"})
        events.push_back(&PlayerData::TmpStats()[key].Changed);
    return events;
}

// With hat 3 equipped and hat 7 tried on, this gives hat 7; once the tried id is
// InvalidCustomizationId, it gives hat 3 again.
template <class T>
Ref<T> ShownItem(int triedId, int equippedId) {
    const int id = triedId == PlayerData::InvalidCustomizationId ? equippedId : triedId;
    return CustomizationController::Instance()->GetCustomizationItem<T>(id);
}

} // namespace

void SetController::Initialize() {
    if (Enabled()) {
        for (Event<>* changed : OutfitChanges())
            changed->Subscribe(&CheckAndSetPlayerSet);
        Global<SetState>().Active = true;
    }
    CheckAndSetPlayerSet();
}

void SetController::Dispose() {
    for (Event<>* changed : OutfitChanges())
        changed->Unsubscribe(&CheckAndSetPlayerSet);
}

bool SetController::Active() {
    return Global<SetState>().Active;
}

bool SetController::Enabled() {
    return PremiumShopController::IsInitialized();
}

bool SetController::HasSetEquipped(Ref<UniformItemData> uniform, Ref<HatItemData> hat, Ref<BallItemData> ball) {
    return uniform && hat && uniform->SetPieceOf == hat->SetPieceOf && (!ball || hat->SetPieceOf == ball->SetPieceOf);
}

SetBonuses SetController::GetBonuses(Ref<UniformItemData> uniform, Ref<HatItemData> hat, Ref<BallItemData> ball) {
    // Past this check the uniform is not null, so the loop may read its pack name.
    if (!HasSetEquipped(uniform, hat, ball))
        return {};
    for (const VipPackData* pack : CustomizationController::GetVipItems()) {
        if (pack->PackId == uniform->SetPieceOf)
            return pack->SetBonuses;
    }
    return {};
}

CustomizationsSet SetController::GetSet(Ref<UniformItemData> uniform, Ref<HatItemData> hat, Ref<BallItemData> ball) {
    if (!Active())
        return {};
    CustomizationsSet set{.Uniform = uniform, .Ball = ball, .Hat = hat, .SetBonuses = GetBonuses(uniform, hat, ball)};
    if (HasSetEquipped(uniform, hat, ball))
        set.SetName = uniform->SetPieceOf;
    return set;
}

CustomizationsSet SetController::GetPlayerSet() {
    if (!Active())
        return {};
    const PlayerData& player = PlayerData::Instance();
    return GetSet(ShownItem<UniformItemData>(player.TryUniformId(), player.CurrentUniform()),
                  ShownItem<HatItemData>(player.TryHatId(), player.CurrentHat()),
                  ShownItem<BallItemData>(player.TryBallId(), player.CurrentBall()));
}

CustomizationsSet SetController::GetTeamSet(const TeamData& team) {
    return GetSet(team.UniformData, team.HatData, nullptr);
}

void SetController::CheckAndSetPlayerSet() {
    const CustomizationsSet set = GetPlayerSet();
    // The new name is stored before the event goes out, and the old one is compared. Swapping one
    // plain hat for another raises nothing, while going from one pack's set straight to another's
    // raises true again.
    if (std::exchange(Global<SetState>().AnnouncedSetName, set.SetName) != set.SetName)
        PlayerSetChanged.Raise(set.IsNamed());
}

} // namespace Game
