#pragma once

/// The three-row upgrade system counts in finer steps than the five-upgrade one. The flag
/// `NewUpgradeSystemMigrationComplete` says in which of the two scales the levels are stored.
namespace Game::NewUpgradeSystemMigration {

/// Scales the levels up.
void Migrate();

/// Scales them back down, dropping remainders.
void Revoke();

/// Once: a player who has already bought an upgrade needs no tutorial about them.
void MigrateTutorials();

} // namespace Game::NewUpgradeSystemMigration
