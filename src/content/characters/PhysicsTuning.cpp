/*
 * Reads the physics settings from one JSON file, which is loaded once and kept in a global.
 * `Apply` pushes the gravity and the layer matrix into the engine, while `Material` builds a
 * material by name for whoever adds a collider.
 */
#include "content/characters/PhysicsTuning.h"

#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/physics/Physics.h"

#include <stdexcept>

namespace Game::PhysicsTuning {
namespace {

using namespace Engine;

struct File {
    Json Content = Assets::ReadJson("tuning/physics.json");
};

// A rule that is left out counts as "average"; a name that is not in the map makes `at` throw.
Combine ReadCombine(const Json& name) {
    const std::map<std::string, Combine> rules{{"average", Combine::Average},
                                               {"minimum", Combine::Minimum},
                                               {"multiply", Combine::Multiply},
                                               {"maximum", Combine::Maximum}};
    return rules.at(name.AsString().value_or("average"));
}

} // namespace

void Apply() {
    const Json& tuning = Global<File>().Content;
    Physics::SetGravity(Required(tuning, "gravity", &Json::AsVec3));

    const auto layers = tuning["layers"].Members();
    for (const auto& [name, partners] : layers) {
        for (int other = 0; other < Layers::Count; ++other)
            Physics::IgnoreLayerCollision(Layers::Named(name), other);
    }
    // A second pass, because clearing and allowing in one would undo pairs: if A lists B but B
    // does not list A, clearing B after A was done would part them again.
    for (const auto& [name, partners] : layers) {
        for (const Json& partner : partners.Items())
            Physics::IgnoreLayerCollision(Layers::Named(name), Layers::Named(Expected(partner.AsString(), name)),
                                          false);
    }
}

// Friction has to be given. Bounciness falls back to 0, and an unknown name throws instead of
// giving a default material.
PhysicsMaterial Material(std::string_view name) {
    const Json material = Global<File>().Content["materials"][name];
    if (material.IsNull())
        throw std::invalid_argument("There is no physics material " + std::string(name));
    return {Required(material, "friction", &Json::AsFloat), material["bounciness"].AsFloat().value_or(0.0f),
            ReadCombine(material["frictionCombine"]), ReadCombine(material["bounceCombine"])};
}

} // namespace Game::PhysicsTuning
