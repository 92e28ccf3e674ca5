#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

/// Gives the button on its object a caption, a colour and an action from code.
class CustomizableButtonElement : public Engine::Component {
public:
    Engine::Event<Engine::Color, Engine::Color> ColorSet; ///< Fill and border.

    Engine::Ref<Engine::Label> Caption;
    Engine::Ref<Engine::Image> FillImage;
    Engine::Ref<Engine::Image> BorderImage;
    bool OverrideColorHandling = false; ///< Keeps the layout's colours.

    const std::string& Text() const;
    void SetTerm(std::string term);

    /// The fill is opaque, and the border a darker shade of it.
    Engine::Color Color() const;
    void SetColor(Engine::Color color);

    /// The result is what takes the action out again.
    Engine::Subscription AddCustomAction(std::function<void()> action);
    void ClearCustomAction(Engine::Subscription action);

private:
    /// Of the game's button if there is one, else of the plain one; null with neither.
    Engine::Event<>* ClickEvent() const;
};

} // namespace Game
