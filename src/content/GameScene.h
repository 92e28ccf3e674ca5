#pragma once

/// The one scene that the game runs in.
namespace Game::GameScene {

/// Builds every object of the scene out of sight and then brings them to life together, in the order built.
void Build();

} // namespace Game::GameScene
