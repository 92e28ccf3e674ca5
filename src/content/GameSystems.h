#pragma once

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Game {
struct CountryFlagsContainer;
} // namespace Game

namespace Game::GameSystems {

/// A flag for every country that has one, whatever the nationalities of the bots: a board's rivals can come from
/// anywhere. Any other code shows the default.
void AddFlags(CountryFlagsContainer& flags);

/// Adds the catalogue, the shop, the bots' names and the game controller. Add them after the stage and the views, which
/// the controller uses as soon as it is created.
void AddTo(Engine::SceneObject& scene);

} // namespace Game::GameSystems
