#pragma once

#include "content/ui/theme/Buttons.h"
#include "ui/elements/DynamicCurrencyBehaviour.h"
#include "ui/navigation/DialogView.h"

// What whole views have in common.
namespace Game {

struct FrameStyle {
    std::string Title;            ///< A term; the label is named "Title".
    Engine::Vec2 Size{920, 1000}; ///< With the header, which is 150 high.
    Engine::Color Color = Theme::Blue;
    bool Closable = true;  ///< Gives the view a close button, which also lets the back key close a popup.
    float TitleInset = 96; ///< The title's room from either side of the header, clear of what sits in its corners.
};

/// The sheet of a popup or an overlay, under a coloured header. The result is the room below the header.
Node AddDialogFrame(Node root, Orvanta::DialogView& view, const FrameStyle& style);

/// The backdrop of a panel that hides the pitch, with its title, named "Title", under the top bar. The result is the
/// room between the title and the banner. Add the back button and the coin counter to `root`.
Node AddPanelFrame(Node root, std::string titleTerm, Engine::Color color = Theme::Navy);

/// A coin counter's pill in the top right corner.
Built<Engine::Label> AddCoinPill(Node parent);

/// That pill, following the player's coins.
template <std::derived_from<CurrencyBehaviour> T = DynamicCurrencyBehaviour>
Built<T> AddCoinCounter(Node parent) {
    const Built<Engine::Label> pill = AddCoinPill(parent);
    const Built<T> counter = pill.Add<T>();
    counter->CurrencyText = pill;
    counter->CurrencyImage = pill.Find("Icon");
    return counter;
}

} // namespace Game
