/*
 * Runs the base class's click handling first, then asks the popup manager to open the language
 * popup with stack navigation.
 */
#pragma once

#include "ui/navigation/Nav.h"
#include "ui/settings/SelfDisablerButtonElement.h"

namespace Game {

/// Opens the choice of languages.
class LanguageButtonElement : public SelfDisablerButtonElement {
public:
    void OnClick() override {
        SelfDisablerButtonElement::OnClick();
        Orvanta::Nav::Popup()->Open("LanguagePopup", Orvanta::NavigationType::Stack);
    }
};

} // namespace Game
