/*
 * Shows an upgrade's level as text and as a bar, and takes the next level when it is confirmed.
 * SetData places the bar without motion, while OnUpgradeConfirmed waits for UpgradeMethod to
 * succeed and then moves the bar from the old level to the new one. Both go through ProgressBarTo,
 * whose fill raises ProgressAnimationCompleted when it ends.
 */
#include "screens/elements/upgrades/RewardedUpgradeElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Game {

using namespace Engine;

namespace {

constexpr float FillSeconds = 0.5f;

float Share(int level, int maxLevel) {
    // 3 of 5 gives 0.6, a level past the maximum gives 1, and a maximum of zero gives an empty
    // bar.
    return maxLevel > 0 ? std::clamp(static_cast<float>(level) / static_cast<float>(maxLevel), 0.0f, 1.0f) : 0.0f;
}

} // namespace

void RewardedUpgradeElement::SetData(const UpgradeData& viewData) {
    SetDataInternal(viewData);
    ProgressBarTo(Data.Level, Data.Level, false);
}

void RewardedUpgradeElement::SetDataInternal(const UpgradeData& viewData) {
    UpgradeItemElement::SetData(viewData);
    ProgressText->SetText(fmt::format("{}/{}", Data.Level, Data.MaxLevel));
    _maxed = Data.Level >= Data.MaxLevel;
    Description->SetTerm("Upgrades/" + Data.UpgradeId + "Desc");
}

void RewardedUpgradeElement::ProgressBarTo(int startLevel, int targetLevel, bool anim) {
    Image& bar = *ProgressBar;
    // The tween may outlast the row, so the Ref is tested before the event is raised.
    const auto done = [self = Ref(this)] {
        if (self)
            self->ProgressAnimationCompleted.Raise();
    };
    // Both levels are integers, so this simply asks whether the target is below or above the
    // maximum.
    if (std::abs(static_cast<float>(targetLevel - Data.MaxLevel)) > 0.01f) {
        bar.SetFillAmount(Share(startLevel, Data.MaxLevel));
        UiTween::Fill(bar, Share(targetLevel, Data.MaxLevel), anim ? FillSeconds : 0)
            .WithEase(Ease::Linear)
            .OnComplete(done);
        return;
    }
    // At the maximum the track widens to SliderMaxSize while the bar fills, both over the same
    // time. The fill starts from where the bar stands, and startLevel is not used.
    const float seconds = anim ? MaxingAnimTime : 0;
    AnchoredRect& track = bar.Owner().Parent()->Require<AnchoredRect>();
    UiTween::Resize(track, {SliderMaxSize, track.SizeDelta().y}, seconds);
    UiTween::Fill(bar, Share(targetLevel, Data.MaxLevel), seconds).WithEase(Ease::Linear).OnComplete(done);
}

void RewardedUpgradeElement::OnUpgradeConfirmed() {
    Data.UpgradeMethod(Data, [self = Ref(this)](const UpgradeData& after, bool upgraded) {
        if (!self || !upgraded)
            return;
        // Read before SetDataInternal replaces Data, or the bar would have no old level to start
        // from.
        const int oldLevel = self->Data.Level;
        self->SetDataInternal(after);
        self->ProgressBarTo(oldLevel, after.Level, true);
    });
}

} // namespace Game
