/*
 * Tells which catalogue items a figure wears by looking at the figure itself, not at what the
 * player has selected. `DescribeOutfit` serves the descriptions of characters in play as well as
 * the `outfit` command, which passes it the customizable figure of the scene. Hats are matched by
 * name and uniforms by material, and whatever has no match is reported as null.
 */
#include "playtest/Outfit.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PlayerBodyBehaviour.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "match/SceneController.h"
#include "playtest/Commands.h"
#include "progression/customization/CustomizationController.h"

namespace Playtest {

using namespace Engine;
using namespace Game;

namespace {

/// A hat is known by the template it was made from, which names the object that it becomes.
Json WornHat(const PlayerBodyBehaviour& body, const CustomizationController& catalogue) {
    const Ref<SceneObject> hat = body.HatTransform();
    if (!hat)
        return {};
    for (const auto& item : catalogue.GetCollection<HatItemData>().Items) {
        const auto& data = static_cast<const HatItemData&>(*item);
        // An item has two models, and the figure may wear either, so both lead to the same id. An
        // item may lack one of them, hence the test before its name is read.
        for (const Template* model : {&data.RegularModel, &data.SpecialModel}) {
            if (*model && model->Name() == hat->Name())
                return data.Id;
        }
    }
    return {};
}

/// A uniform is known by the material of the figure's kit.
Json WornUniform(const PlayerBodyBehaviour& body, const CustomizationController& catalogue) {
    // Only the first renderer is looked at; it stands for the whole kit.
    if (body.UniformRenderers.empty() || !body.UniformRenderers.front())
        return {};
    const std::shared_ptr<Material>& surface = body.UniformRenderers.front()->Surface;
    for (const auto& item : catalogue.GetCollection<UniformItemData>().Items) {
        const auto& data = static_cast<const UniformItemData&>(*item);
        // Compares pointers, not looks: the figure must share the very material object that the
        // catalogue holds. A copy with the same contents would not be recognised.
        if (surface && data.UniformMaterial == surface)
            return data.Id;
    }
    return {};
}

/// The figure on the menu and in the item shop.
Json DescribeMenuOutfit(Driver&, const Arguments&) {
    const Ref<SceneController> scene = SceneController::TryInstance();
    const Ref<CharacterBehaviour> figure = scene ? scene->CustomizablePlayer : nullptr;
    return DescribeOutfit(figure ? figure->Body.Get() : nullptr);
}

} // namespace

// Accepts a null body and a missing catalogue, and still sets both keys, so callers can index the
// result without checking.
Json DescribeOutfit(const PlayerBodyBehaviour* body) {
    const Ref<CustomizationController> catalogue = CustomizationController::TryInstance();
    if (!body || !catalogue)
        return Json::Object({{"hat", Json()}, {"uniform", Json()}});
    return Json::Object({{"hat", WornHat(*body, *catalogue)}, {"uniform", WornUniform(*body, *catalogue)}});
}

void AddOutfitCommands(CommandTable& commands) {
    commands["outfit"] = DescribeMenuOutfit;
}

} // namespace Playtest
