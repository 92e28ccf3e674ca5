#pragma once

#include "content/ui/theme/Widgets.h"
#include "engine/ui/Button.h"
#include "ui/elements/ButtonElement.h"

namespace Game {

/// A button's parts can be found by name: "Lip", "Face" (which moves when pressed), "Gloss" (the lighter band along
/// its top), "Content" (a row), "IconSpot" (the icon's place in the row, which sizes it), "Icon" (which fills its spot
/// unless moved), "Caption", and "Disabled" (a hidden grey cover).
struct ButtonStyle {
    Engine::Color Color = Theme::Green;
    Engine::Vec2 Size{560, 150};
    std::string Term; ///< Of the caption. A button that is not square has a caption even without a term.
    std::string Icon;
    bool Silent = false;      ///< Leaves out the click sound, for a button that causes another.
    float GlossShare = 0.38f; ///< Of the height, covered by the lighter band along the top.
};

inline constexpr Engine::Vec2 IconButtonSize{124, 124};
inline constexpr Engine::Vec2 MenuButtonSize{150, 156};

/// The look alone.
Node AddButtonLook(Node parent, std::string name, const ButtonStyle& style);

/// Gives a `ButtonElement` on such a look its press, its pop-in, its disabled cover and its sound.
void WireButton(Node look, ButtonElement& button, const ButtonStyle& style);

/// The game's button, or a class derived from it. `name` is what the playtest driver taps.
template <std::derived_from<ButtonElement> T = ButtonElement>
Built<T> AddButton(Node parent, std::string name, const ButtonStyle& style) {
    const Built<T> button = AddButtonLook(parent, std::move(name), style).Add<T>();
    WireButton(button, *button, style);
    return button;
}

/// The toolkit's plain button with the same look.
Built<Engine::Button> AddPlainButton(Node parent, std::string name, const ButtonStyle& style);

/// Words that can be tapped, such as "No thanks".
Built<ButtonElement> AddTextButton(Node parent, std::string name, std::string term, Engine::Color color = Theme::White);

/// A red cross named "Close" on the parent's top right corner.
Built<Engine::Button> AddCloseButton(Node parent);

/// The way back from a panel: named "Close", in the screen's top left corner.
Built<Engine::Button> AddBackButton(Node parent);

/// Puts a small label, named "Subtitle", under a square button.
Built<Engine::Label> AddSubtitle(Node button, std::string term = {});

/// Has a button of either kind call a method of a component.
template <class T, class Owner, class Method>
Built<T> OnClick(Built<T> button, Owner& owner, Method method) {
    if constexpr (std::derived_from<T, ButtonElement>)
        button->CustomAction.Subscribe(&owner, method);
    else
        button->Clicked.Subscribe(&owner, method);
    return button;
}

} // namespace Game
