/*
 * Pairs a name with a builder in one shared, constant recipe, and has `Scene::Build` make objects
 * from it.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Scene.h"

#include <stdexcept>

namespace Engine {

Template::Template(std::string name, Builder builder)
    : _recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder)})) {}

const Template::Recipe& Template::Get() const {
    if (!_recipe)
        throw std::logic_error("Used an empty template");
    return *_recipe;
}

const std::string& Template::Name() const {
    return Get().Name;
}

// Both arguments go through `Get`, so an empty template throws before the scene is asked for
// anything.
SceneObject& Template::Instantiate(SceneObject* parent) const {
    return Scene::Build(Name(), parent, Get().Build);
}

} // namespace Engine
