/*
 * Fills one quest row and plays its bar to the quest's new progress. SetInitialValues writes the
 * texts and the bar at once, while SetFinalValues animates the bar when the quest is complete and
 * leaves the text, the payment and the markers to the end of that animation. GetQuestTranslated
 * and QuestProgressText are free functions, so that other quest elements word their rows the same
 * way.
 */
#include "screens/elements/quests/QuestInfoBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/quests/QuestController.h"

#include <algorithm>

namespace Game {
using namespace Engine;

namespace {

float Fraction(int progress, int total) {
    // A total of zero or less counts as a full bar, which also avoids a division by zero.
    return total > 0 ? static_cast<float>(progress) / static_cast<float>(total) : 1.0f;
}

} // namespace

std::string GetQuestTranslated(const std::string& questId, const std::string& goal) {
    // Without a "_" find gives npos, and substr then takes the whole id.
    const std::string name = questId.substr(0, questId.find('_'));
    // The parameter must be set before the term is translated, since the translation reads it.
    Localization::SetParameter(name, goal);
    return Localization::Translate("InGameQuests/" + name);
}

std::string QuestProgressText(int progress, int total) {
    // The inner max keeps the upper bound of clamp from falling below the lower one, which would
    // be undefined. 7 of 5 reads "5/5", and -1 of 5 reads "0/5".
    return std::to_string(std::clamp(progress, 0, std::max(total, 0))) + "/" + std::to_string(total);
}

void QuestInfoBehaviour::SetInitialValues(const std::string& questDescription, int questTotalAmount,
                                          int questProgressAmount, int questRewardAmount) {
    QuestDescriptionText->SetText(GetQuestTranslated(questDescription, std::to_string(questTotalAmount)));
    QuestProgressAmountText->SetText(QuestProgressText(questProgressAmount, questTotalAmount));
    QuestRewardAmountText->SetText(std::to_string(questRewardAmount));
    QuestFillImage->SetFillAmount(Fraction(questProgressAmount, questTotalAmount));
}

void QuestInfoBehaviour::SetFinalValues(int questProgressAmount, int questTotalAmount) {
    const std::string text = QuestProgressText(questProgressAmount, questTotalAmount);
    const float fraction = Fraction(questProgressAmount, questTotalAmount);
    // The division is of integers: 4 / 5 is 0 and takes this direct path, 5 / 5 is 1 and goes on
    // to the animation. The total is tested first, so zero never divides.
    if (questTotalAmount <= 0 || questProgressAmount / questTotalAmount <= 0) {
        QuestProgressAmountText->SetText(text);
        QuestFillImage->SetFillAmount(fraction);
        return;
    }
    // An earlier fill has to stop first, or two tweens would drive the same bar.
    _fill.Kill();
    const Ref<Image> fill = QuestFillImage;
    _fill = Tween::To(
                this, [fill] { return fill->FillAmount(); }, [fill](float amount) { fill->SetFillAmount(amount); },
                fraction, FillSeconds)
                .OnComplete(WhileAlive(this, [this, text] {
                    // The text keeps the old progress until the bar has arrived.
                    QuestProgressAmountText->SetText(text);
                    if (QuestFillImage->FillAmount() < 1.0f)
                        return;
                    // The first full bar pays every completed quest; the others find nothing left.
                    if (const Ref<QuestController> quests = QuestController::TryInstance())
                        quests->ClaimRewards();
                    ToggleRewardClaimContainers(true);
                }));
}

void QuestInfoBehaviour::ToggleRewardClaimContainers(bool claimed) {
    ClaimedMarker->SetActive(claimed);
    InProgressMarker->SetActive(!claimed);
}

} // namespace Game
