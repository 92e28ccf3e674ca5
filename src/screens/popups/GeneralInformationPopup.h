#pragma once

#include "ui/navigation/PopupView.h"

#include <vector>

namespace Engine {
class AnchoredRect;
class Image;
class Label;
} // namespace Engine

namespace Game {

class CustomizableButtonElement;
struct GeneralInformationPopupParams;

/// A message with an optional icon and up to three buttons, all of which the caller describes.
class GeneralInformationPopup : public Orvanta::PopupView {
public:
    Engine::Ref<Engine::Label> TitleText;
    Engine::Ref<Engine::Image> IconImage;
    Engine::Ref<Engine::SceneObject> WrapperRoot; ///< Both are laid out again once the popup has been filled in.
    Engine::Ref<Engine::SceneObject> LayoutRoot;
    std::vector<Engine::Ref<CustomizableButtonElement>> Buttons; ///< The slots, in the order of the record's buttons.
    /// Optional: the sheet that holds the wrapper, made as tall as what an opening shows, with `Margin` above and
    /// below it, so that a short message is not left at the top of a tall empty card.
    Engine::Ref<Engine::AnchoredRect> Sheet;
    float Margin = 0;

    void Open(const Orvanta::PopupParams& parameters) override;
    void OnClosed() override;
    /// Shows another title while open, for news that changed as it showed.
    void Retitle(std::string term);

protected:
    void OnCreate() override;

private:
    void FillButtons(const GeneralInformationPopupParams& parameters);
    void FitSheet();

    Engine::Ref<Engine::Button> _closeButton;   ///< The layout's; an opening that may not be closed goes without it.
    std::vector<Engine::Subscription> _actions; ///< One for each slot that was given a button.
};

} // namespace Game
