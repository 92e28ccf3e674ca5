#pragma once

namespace Game::LevelUnlocksMigration {

/// Once: writes the items that the player's level has reached into the unlocked lists, which older saves left out.
void Migrate();

} // namespace Game::LevelUnlocksMigration
