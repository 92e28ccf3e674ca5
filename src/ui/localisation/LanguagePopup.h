#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Sprites.h"
#include "ui/navigation/PopupView.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Game {

/// A flag for each language; choosing one switches the game to it.
class LanguagePopup : public Orvanta::PopupView {
public:
    static inline Engine::StaticEvent<> LanguageChanged;

    /// The root has the background image, its first child the flag's image and button, its second the tick's image.
    /// The button's object is named after its language code, and a label anywhere in it gets the language's name.
    Engine::Template LanguageButtonTemplate;
    Engine::Ref<Engine::SceneObject> CloseButtonShadowObject; ///< Optional.
    Engine::Ref<Engine::SceneObject> LanguageContents;
    Engine::SpritePtr SelectedSpriteBG;
    Engine::SpritePtr DefaultSpriteBG;

    void Open(const Orvanta::PopupParams& parameters) override;
    void OnOpened() override;
    void Close() override;

protected:
    void OnCreate() override;

private:
    struct Entry {
        std::string Code;
        Engine::Ref<Engine::Image> Background;
        Engine::Ref<Engine::Image> Checkmark;
    };

    void AddLanguage(const Engine::Sprites::Named& flag);
    void Choose(const std::string& code);
    void Mark(const std::string& code);

    std::vector<Entry> _entries;
};

} // namespace Game
