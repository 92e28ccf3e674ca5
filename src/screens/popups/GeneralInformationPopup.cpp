/*
 * Fills one popup with an optional icon, a title and up to as many buttons as it has slots, then
 * sizes its sheet to the result. Open sets the contents first and then rebuilds the layout in two
 * delayed steps, after which FitSheet measures it. OnClosed removes the button actions and shows
 * the hidden parts again for the next opening.
 */
#include "screens/popups/GeneralInformationPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/CoroutineController.h"
#include "ui/elements/CustomizableButtonElement.h"
#include "ui/navigation/GeneralInformationPopupParams.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

/// Lays the object out again one physics step from now, by when the texts have been measured.
void RebuildLater(Object& owner, const Ref<SceneObject>& root, std::function<void()> then = {}) {
    // The callback is dropped if the owner is gone by then. A null root skips the rebuild but
    // still runs the next step, so the chain reaches FitSheet.
    CoroutineController::DoAfterFixedUpdate(WhileAlive(&owner, [root, then = std::move(then)] {
        if (root)
            Layout::Rebuild(*root);
        if (then)
            then();
    }));
}

} // namespace

void GeneralInformationPopup::OnCreate() {
    PopupView::OnCreate();
    // Remembers the button itself, because Open sets CloseButton to null for a popup that cannot
    // be closed.
    _closeButton = CloseButton;
}

void GeneralInformationPopup::Open(const PopupParams& parameters) {
    PopupView::Open(parameters);
    const auto* record = dynamic_cast<const GeneralInformationPopupParams*>(&parameters);
    if (!record) {
        Log::Error("GeneralInformationPopup needs a GeneralInformationPopupParams");
        return;
    }

    // Restores what an earlier opening may have cleared, before this record decides whether it can
    // be closed.
    CloseButton = _closeButton;
    if (_closeButton)
        _closeButton->Owner().SetActive(true);
    if (!record->IsClosable) {
        if (_closeButton)
            _closeButton->Owner().SetActive(false);
        CloseButton = nullptr;
    }

    IconImage->Owner().SetActive(record->Icon != nullptr);
    if (record->Icon)
        IconImage->SetPicture(record->Icon);

    // An empty title is set as plain text instead of being looked up as a term.
    if (record->Title.empty())
        TitleText->SetText("");
    else
        TitleText->SetTerm(record->Title);
    FillButtons(*record);
    TitleText->Owner().SetActive(!record->Title.empty());

    // The wrapper holds the layout root, so it goes second, in a step of its own.
    RebuildLater(*this, LayoutRoot, [this] { RebuildLater(*this, WrapperRoot, [this] { FitSheet(); }); });
}

void GeneralInformationPopup::Retitle(std::string term) {
    TitleText->SetTerm(std::move(term));
    // A new title can change the height, so the same two rebuilds and the fitting run again.
    RebuildLater(*this, LayoutRoot, [this] { RebuildLater(*this, WrapperRoot, [this] { FitSheet(); }); });
}

void GeneralInformationPopup::FitSheet() {
    if (!Sheet || !WrapperRoot || !WrapperRoot->Parent())
        return;
    // What the sheet has around the area that holds the wrapper: its header and padding.
    const float frame = Sheet->Height() - WrapperRoot->Parent()->Require<AnchoredRect>().Height();
    const float content = WrapperRoot->Require<AnchoredRect>().Height();
    // With a sheet of 500, a holding area of 380, content of 450 and a margin of 20, the frame is
    // 120 and the new height 120 + 450 + 40 = 610. The width stays.
    Sheet->SetSize({Sheet->Width(), frame + content + 2 * Margin});
}

void GeneralInformationPopup::FillButtons(const GeneralInformationPopupParams& parameters) {
    // Hides every slot first, so those beyond the given buttons stay hidden.
    for (const Ref<CustomizableButtonElement>& slot : Buttons)
        slot->Owner().SetActive(false);

    _actions.clear();
    // The shorter list sets the limit: three buttons for two slots fill two, and the third is not
    // shown.
    for (size_t index = 0; index < std::min(parameters.Buttons.size(), Buttons.size()); ++index) {
        const CustomizableButtonParams& button = parameters.Buttons[index];
        CustomizableButtonElement& slot = *Buttons[index];
        slot.Owner().SetActive(true);
        slot.SetTerm(button.Term);
        slot.SetColor(button.Color);
        // The returned value is kept for ClearCustomAction; entry i belongs to slot i, which
        // OnClosed relies on.
        _actions.push_back(slot.AddCustomAction(button.Action));
    }
}

void GeneralInformationPopup::OnClosed() {
    PopupView::OnClosed();
    for (const Ref<CustomizableButtonElement>& slot : Buttons)
        slot->Owner().SetActive(true);
    // Runs over the added actions, not the slots, as unused slots have nothing to remove.
    for (size_t index = 0; index < _actions.size(); ++index)
        Buttons[index]->ClearCustomAction(_actions[index]);
    _actions.clear();
    // Open may have hidden the title for an empty text.
    TitleText->Owner().SetActive(true);
}

} // namespace Game
