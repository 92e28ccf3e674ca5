#pragma once

#include "engine/ui/Sprites.h"
#include "ui/elements/CustomizableButtonParams.h"
#include "ui/navigation/PopupParams.h"

#include <stdexcept>
#include <vector>

namespace Game {

/// The title and the buttons' captions are terms, translated when the popup opens, so that one that waits behind
/// the language popup speaks the language chosen there.
struct GeneralInformationPopupParams : Orvanta::PopupParams {
    static constexpr std::size_t MaxButtons = 3;

    GeneralInformationPopupParams(std::string title, Engine::SpritePtr icon, bool isClosable,
                                  std::vector<CustomizableButtonParams> buttons)
        : PopupParams("GeneralInfoPopup"), Title(std::move(title)), Icon(std::move(icon)), IsClosable(isClosable),
          Buttons(std::move(buttons)) {
        if (Buttons.size() > MaxButtons)
            throw std::out_of_range("An information popup has at most three buttons");
    }

    std::string Title;
    Engine::SpritePtr Icon;
    bool IsClosable;
    std::vector<CustomizableButtonParams> Buttons;
};

} // namespace Game
