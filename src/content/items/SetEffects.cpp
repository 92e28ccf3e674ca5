#include "content/items/SetEffects.h"

#include "content/effects/Effects.h"
#include "engine/scene/SceneObject.h"
#include "screens/elements/UniformSpecialEffectBehaviour.h"

namespace Game {
using namespace Engine;

namespace {

/// Sparkles a second.
constexpr float MenuRate = 26.0f;
constexpr float InGameRate = 7.0f;

} // namespace

Template MakeSetEffect(std::string name, Color main, Color alt) {
    return Template(std::move(name) + "Effect", [main, alt](SceneObject& root) {
        // The quieter one until a panel says otherwise: a match dresses its bodies before its panel opens.
        SceneObject& menu = root.AddChild("MenuEffect");
        Effects::AddGlitter(menu, main, MenuRate);
        Effects::AddGlitter(menu, alt, MenuRate / 2);
        menu.SetActive(false);
        SceneObject& inGame = root.AddChild("InGameEffect");
        Effects::AddGlitter(inGame, main, InGameRate);

        auto& effects = root.Add<UniformSpecialEffectBehaviour>();
        effects.MenuEffect = &menu;
        effects.InGameEffect = &inGame;
    });
}

} // namespace Game
