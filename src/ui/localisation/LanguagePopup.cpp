/*
 * Builds one entry for each flag sprite when the popup is created; after that, only the look of
 * the entries changes. Opening marks the current language, while choosing one sets the language
 * code, raises the static event, moves the mark and closes the popup.
 */
#include "ui/localisation/LanguagePopup.h"

#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/localisation/LanguageController.h"

namespace Game {
using namespace Engine;

void LanguagePopup::OnCreate() {
    for (const Sprites::Named& flag : Sprites::Folder(LanguageController::FlagFolder))
        AddLanguage(flag);
}

void LanguagePopup::AddLanguage(const Sprites::Named& flag) {
    SceneObject& root = LanguageButtonTemplate.Instantiate(&*LanguageContents);
    _entries.push_back({flag.Name, &root.Require<Image>(), &root.Child(1).Require<Image>()});
    SceneObject& button = root.Child(0);
    button.SetName(flag.Name);
    button.Require<Image>().SetPicture(flag.Picture);
    button.SetActive(true);
    // The code is copied into the handler, because `flag` is only a reference to an element of the
    // list being walked.
    button.Require<Button>().Clicked.Subscribe(this, [this, code = flag.Name] { Choose(code); });

    Label* caption = root.GetInChildren<Label>();
    // A flag whose code matches no known language keeps the template's caption.
    for (const Localization::Language& language : Localization::Languages()) {
        if (caption && language.Code == flag.Name)
            caption->SetText(std::string(language.NativeName));
    }
}

void LanguagePopup::Open(const Orvanta::PopupParams& parameters) {
    PopupView::Open(parameters);
    Mark(Localization::LanguageCode());
}

void LanguagePopup::Choose(const std::string& code) {
    Localization::SetLanguageCode(code);
    // Raised after the code is set, so that listeners who read it get the new language.
    LanguageChanged.Raise();
    Mark(code);
    ClosePopup();
}

void LanguagePopup::Mark(const std::string& code) {
    for (const Entry& entry : _entries) {
        entry.Background->SetPicture(entry.Code == code ? SelectedSpriteBG : DefaultSpriteBG);
        entry.Checkmark->SetEnabled(entry.Code == code);
    }
}

void LanguagePopup::OnOpened() {
    PopupView::OnOpened();
    if (CloseButtonShadowObject)
        CloseButtonShadowObject->SetActive(true);
}

void LanguagePopup::Close() {
    PopupView::Close();
    if (CloseButtonShadowObject)
        CloseButtonShadowObject->SetActive(false);
}

} // namespace Game
