#pragma once

#include <memory>

namespace Engine {
struct Material;
class Mesh;
struct Sprite;
} // namespace Engine

namespace Game {

struct BallLooks;
struct StadiumStyle;

/// Square pictures of the items, each drawn from the item itself when it is first shown.
namespace ItemIcons {

std::shared_ptr<Engine::Sprite> OfHat(const std::shared_ptr<Engine::Mesh>& hat);
std::shared_ptr<Engine::Sprite> OfUniform(const std::shared_ptr<Engine::Material>& uniform);
std::shared_ptr<Engine::Sprite> OfBall(const BallLooks& ball);

/// A character in that hat and uniform, with the ball at its feet.
std::shared_ptr<Engine::Sprite> OfOutfit(const std::shared_ptr<Engine::Mesh>& hat,
                                         const std::shared_ptr<Engine::Material>& uniform, const BallLooks& ball);

/// Unlike the others it fills its square, having a sky.
std::shared_ptr<Engine::Sprite> OfStadium(const StadiumStyle& style);

} // namespace ItemIcons
} // namespace Game
