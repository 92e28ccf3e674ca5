#pragma once

#include "engine/core/Math.h"

/// Where the menu's and the shop's cameras expect the preview to stand. The ball lies on the centre spot.
namespace Game::MenuStage {

/// Beside the ball, facing -z.
inline constexpr Engine::Vec3 CharacterPosition{-1.0f, 0.0f, 0.45f};

/// The character's template starts here, because the preview is moved 3 units forward from where it is created.
inline constexpr Engine::Vec3 CharacterTemplatePosition{CharacterPosition.x, 0.0f, CharacterPosition.z - 3.0f};

} // namespace Game::MenuStage
