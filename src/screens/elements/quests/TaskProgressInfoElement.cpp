/*
 * Shows the daily quest at QuestIndex when the element is enabled. OnEnable first decides whether
 * there is such a quest and switches all the parts together, then SetInitialValues writes the
 * texts and picks between the tick and the progress.
 */
#include "screens/elements/quests/TaskProgressInfoElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/quests/QuestController.h"
#include "screens/elements/quests/QuestInfoBehaviour.h"

namespace Game {
using namespace Engine;

void TaskProgressInfoElement::OnEnable() {
    const Ref<QuestController> controller = QuestController::TryInstance();
    const DailyQuest* daily = controller ? controller->CurrenDailyQuest() : nullptr;
    // The sign is tested before the cast, because a negative index would turn into a huge size_t.
    // With two quests, the indices 0 and 1 show and 2 hides.
    const bool shown = daily && QuestIndex >= 0 && static_cast<size_t>(QuestIndex) < daily->Quests.size();
    // The owners of the parts are switched, not this object, so the element itself stays active
    // and OnEnable can run again.
    for (const Ref<SceneObject>& part :
         {Ref<SceneObject>(&QuestDescriptionText->Owner()), Ref<SceneObject>(&QuestTypeImage->Owner()),
          Ref<SceneObject>(&CheckImage->Owner()), Ref<SceneObject>(&QuestProgressAmountText->Owner())})
        part->SetActive(shown);
    if (!shown)
        return;
    const QuestProgress& quest = *daily->Quests[static_cast<size_t>(QuestIndex)];
    // A lookup with find adds no entry for a quest that has no icon; such a quest passes null
    // below.
    const auto icon = controller->QuestIcons.find(quest.Id);
    SetInitialValues(quest.Id, static_cast<int>(quest.DisplayTarget()), static_cast<int>(quest.DisplayProgress()),
                     icon != controller->QuestIcons.end() ? icon->second : nullptr, quest.IsCompleted());
}

void TaskProgressInfoElement::SetInitialValues(const std::string& questDescription, int questTotalAmount,
                                               int questProgressAmount, SpritePtr taskIcon, bool isCompleted) {
    QuestDescriptionText->SetText(GetQuestTranslated(questDescription, std::to_string(questTotalAmount)));
    QuestProgressAmountText->SetText(QuestProgressText(questProgressAmount, questTotalAmount));
    // A null icon leaves the picture that is already set.
    if (taskIcon)
        QuestTypeImage->SetPicture(std::move(taskIcon));
    // This must come after OnEnable has switched all parts on: it turns one of these two off
    // again, so the tick and the progress never show together.
    CheckImage->Owner().SetActive(isCompleted);
    QuestProgressAmountText->Owner().SetActive(!isCompleted);
}

} // namespace Game
