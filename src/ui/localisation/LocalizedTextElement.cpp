/*
 * Lays a label out for the current language by putting the fields that the language sets over the
 * saved designed layout. Enabling subscribes to language changes and applies the layout once; each
 * change then takes the same path. Unset fields come from the saved layout, not from the label, so
 * nothing of the previous language remains.
 */
#include "ui/localisation/LocalizedTextElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Label.h"
#include "framework/OrvLog.h"
#include "match/GameController.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {
const OrvLog Logger{"LocalizedTextElement", DebugLevels::Info};
}

void LocalizedTextElement::OnEnable() {
    // Saved before anything is applied: `ApplyParameters` is virtual, and an override could change
    // the label without asking for the layout first.
    DesignedLayout();
    GameController::Instance()->LocalizationChanged.Subscribe(this, &LocalizedTextElement::OnLocalizationChanged);
    OnLocalizationChanged();
}

void LocalizedTextElement::OnDisable() {
    if (const Ref<GameController> game = GameController::TryInstance())
        game->LocalizationChanged.Unsubscribe(this, &LocalizedTextElement::OnLocalizationChanged);
}

void LocalizedTextElement::OnLocalizationChanged() {
    AdjustTextElementForLocalization(Localization::LanguageCode());
}

void LocalizedTextElement::AdjustTextElementForLocalization(const std::string& languageCode) {
    const LocalizedTextParams* parameters = LocalizationParameters.TryGetValue(languageCode);
    if (!parameters)
        Logger.Info(Owner().Name() + " does not have parameters for " + languageCode);
    // An empty record has no field set, so a language without parameters gets the whole design
    // back.
    ApplyParameters(parameters ? *parameters : LocalizedTextParams());
}

void LocalizedTextElement::ApplyParameters(const LocalizedTextParams& parameters) {
    Logger.Debug("Applying parameters on" + Owner().Name());
    const Layout& designed = DesignedLayout();
    auto& label = Owner().Require<Label>();
    // If a language sets only a font size of 30, the size becomes 30 and the other four values
    // return to the design.
    label.SetFontSize(parameters.FontSize.value_or(designed.FontSize));
    label.Area().SetAnchoredPosition(parameters.AnchoredPosition.value_or(designed.AnchoredPosition));
    label.Area().SetSizeDelta(parameters.SizeDelta.value_or(designed.SizeDelta));
    label.SetBestFitRange(parameters.FontMinMax.value_or(designed.FontMinMax));
    label.SetTextAlignment(parameters.Alignment.value_or(designed.TextAlignment));
}

const LocalizedTextElement::Layout& LocalizedTextElement::DesignedLayout() {
    if (!_designed) {
        const auto& label = Owner().Require<Label>();
        _designed = Layout{label.Area().SizeDelta(), label.Area().AnchoredPosition(), label.FontSize(),
                           label.BestFitRange(), label.TextAlignment()};
    }
    return *_designed;
}

} // namespace Game
