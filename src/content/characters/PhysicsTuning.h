#pragma once

#include "engine/physics/PhysicsMaterial.h"

#include <string_view>

/// The settings of assets/tuning/physics.json.
namespace Game::PhysicsTuning {

/// Sets the gravity and the layer matrix. A layer that has a list there meets the layers in it, and those that list it.
void Apply();

/// One of the materials there, such as "Ground" or "Wall". The ground's friction is what stops a slide.
Engine::PhysicsMaterial Material(std::string_view name);

} // namespace Game::PhysicsTuning
