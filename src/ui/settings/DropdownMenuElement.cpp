/*
 * Slides a container of buttons between its starting position and an offset from it. Each slide
 * makes the buttons inert, and FinishSlide makes them usable again at its end.
 */
#include "ui/settings/DropdownMenuElement.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTween.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

void DropdownMenuElement::OnCreate() {
    Nav::Popup()->Opened.Subscribe(this, [this](const std::string&) {
        if (_dropdownOpened)
            AnimateSettings(false);
    });
    // Taken as the shut position, so the container must start out shut.
    _initialPosition = ButtonsContainer->AnchoredPosition();
    DropdownButton->CustomAction.Subscribe(this, &DropdownMenuElement::OnClick);
    for (const Ref<Button>& button : Buttons)
        button->Clicked.Subscribe(this, [this] { AnimateSettings(false); });
}

void DropdownMenuElement::OnEnable() {
    // A slide cut off by disabling is ended first, or the buttons would stay inert and the tween
    // could move the container again.
    if (Animating())
        FinishSlide();
    _dropdownOpened = false;
    ButtonsContainer->SetAnchoredPosition(_initialPosition);
}

void DropdownMenuElement::OnClick() {
    if (Animating())
        return;
    DropdownButton->SetEnabled(false);
    AnimateSettings(!_dropdownOpened);
}

// To absolute positions, so that shutting a shut or moving menu cannot make it wander.
void DropdownMenuElement::AnimateSettings(bool open) {
    ActivateButtons(false);
    // Set at the start of the slide, so it tells where the menu is heading. With a start of (0, 0)
    // and a change of (0, -200), opening heads for (0, -200) and shutting for (0, 0).
    _dropdownOpened = open;
    _slide.Kill();
    _slide = UiTween::AnchoredMove(*ButtonsContainer, open ? _initialPosition + ChangeAmount : _initialPosition,
                                   open ? OpenDuration : CloseDuration)
                 .WithEase(open ? OpenEase : CloseEase)
                 .OnComplete(WhileAlive(this, [this] { FinishSlide(); }));
}

void DropdownMenuElement::FinishSlide() {
    _slide.Kill();
    DropdownButton->SetEnabled(true);
    ActivateButtons(true);
}

void DropdownMenuElement::ActivateButtons(bool value) {
    for (const Ref<Button>& button : Buttons)
        button->SetInteractable(value);
}

} // namespace Game
