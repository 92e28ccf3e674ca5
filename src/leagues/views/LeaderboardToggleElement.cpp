/*
 * Restyles a league tab when it is switched, then reports the change through one event shared by
 * the tabs.
 */
#include "leagues/views/LeaderboardToggleElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace Game {

void LeaderboardToggleElement::OnCreate() {
    // Kept so that ToggleClicked sets its alpha on the label's starting colour.
    if (ActiveText)
        _textColor = ActiveText->Tint();
}

void LeaderboardToggleElement::ToggleClicked(bool on) {
    if (ActiveBackground)
        ActiveBackground->SetActive(on);
    if (ActiveText) {
        ActiveText->SetTint(_textColor.WithAlpha(on ? 1.0f : 0.5f));
        ActiveText->SetFontSize(on ? ActiveFontSize : PassiveFontSize);
    }
    Clicked.Raise(*this, on);
}

} // namespace Game
