/*
 * Adds the ids of items whose level requirement the player already meets to the unlocked lists,
 * one kind after another, then sets a flag that makes later calls return at once.
 */
#include "data/migrations/LevelUnlocksMigration.h"

#include "data/PlayerData.h"
#include "progression/customization/CustomizationController.h"

namespace Game::LevelUnlocksMigration {
namespace {

// Not through UnlockItem: the player has had these all along, so nothing is announced or reported.
void MigrateCustomizationsOfType(CustomizationTypes type) {
    for (const CustomizationController::Item& item :
         CustomizationController::Instance()->CustomizationItemCollection(type)) {
        // At player level 12 an item of level 12 counts and one of level 13 does not; items with
        // another requirement are passed over whatever their Level.
        const bool isReached =
            item->RequirementType == RequirementType::Level && item->Level <= PlayerData::Instance().Level();
        if (isReached && !CustomizationController::IsUnlocked(item))
            CustomizationController::UnlockedIds(item->ItemType)->Add(item->Id);
    }
}

} // namespace

void Migrate() {
    PlayerData& player = PlayerData::Instance();
    if (player.LevelUnlocksMigrationComplete())
        return;
    using enum CustomizationTypes;
    for (const CustomizationTypes type : {Hat, Jersey, Ball, Stadium, Environment, Pack})
        MigrateCustomizationsOfType(type);
    // Set last, so a run that breaks off is repeated; items unlocked by then are skipped.
    player.SetLevelUnlocksMigrationComplete(true);
}

} // namespace Game::LevelUnlocksMigration
