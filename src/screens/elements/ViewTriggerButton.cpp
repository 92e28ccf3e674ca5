#include "screens/elements/ViewTriggerButton.h"

#include "engine/scene/SceneObject.h"
#include "match/flow/MatchEndPanelController.h"
#include "screens/params/GameOverPanelParams.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

/// Has a result screen come back after the panel that is about to replace it. Any other panel's record would wait in
/// that list until the next match had ended.
void KeepResultScreen() {
    const Ref<PanelView> panel = Nav::Panel()->ActivePanelView();
    if (panel && panel->Parameters()->TryAs<GameOverPanelParams>())
        MatchEndPanelController::Instance().Register(panel->GetParameters());
}

struct OpenWithRecord {
    void operator()(const SharedPopupParams& record) const { Nav::Popup()->Register(record); }
    void operator()(const SharedPanelParams& record) const { Nav::Panel()->ChangePanel(record); }
    void operator()(const SharedOverlayParams& record) const { Nav::Overlay()->Open(record); }
};

} // namespace

void ViewTriggerButton::ViewParameterGetter::OnCreate() {
    if (auto* button = Owner().Get<ViewTriggerButton>())
        button->AttachGetter(*this);
}

void ViewTriggerButton::ViewParameterGetter::OnDestroy() {
    if (auto* button = Owner().Get<ViewTriggerButton>())
        button->ClearGetter();
}

void ViewTriggerButton::Trigger() {
    if (!Owner().ActiveInHierarchy())
        return;
    if (ViewType == ViewType::Panel)
        KeepResultScreen();

    std::string opened = ContentType;
    // A record of another kind than the button's view is not passed on: the view opens by its name instead.
    const auto parameters = _parameterGetter ? std::optional(_parameterGetter->Get()) : std::nullopt;
    if (parameters && parameters->index() == static_cast<size_t>(ViewType)) {
        opened = std::visit([](const auto& record) { return record->ContentType; }, *parameters);
        std::visit(OpenWithRecord(), *parameters);
    } else {
        OpenByName();
    }
    ViewTriggerClicked.Raise(opened);
}

void ViewTriggerButton::OpenByName() const {
    switch (ViewType) {
    case ViewType::Popup: Nav::Popup()->Register(ContentType, NavigationType::Stack); break;
    case ViewType::Panel: Nav::Panel()->ChangePanel(ContentType); break;
    case ViewType::Overlay: Nav::Overlay()->Open(ContentType); break;
    }
}

} // namespace Game
