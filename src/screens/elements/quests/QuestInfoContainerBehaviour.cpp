/*
 * Copies the controller's daily quest progress into the rows each time the object is enabled,
 * matching rows and quests by index.
 */
#include "screens/elements/quests/QuestInfoContainerBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "progression/quests/QuestController.h"
#include "screens/elements/quests/QuestInfoBehaviour.h"

namespace Game {
using namespace Engine;

void QuestInfoContainerBehaviour::OnEnable() {
    const Ref<QuestController> controller = QuestController::TryInstance();
    // Without a controller this is an empty list of the same type, so every row hides. decltype
    // does not evaluate its operand, so the null controller is not touched there.
    const auto quests =
        controller ? controller->CurrentDailyQuestProgresses() : decltype(controller->CurrentDailyQuestProgresses()){};
    for (size_t index = 0; index < QuestInfos.size(); ++index) {
        QuestInfoBehaviour& row = *QuestInfos[index];
        // With three rows and two quests the third row hides; quests beyond the last row are not
        // shown.
        row.Owner().SetActive(index < quests.size());
        if (index >= quests.size())
            continue;
        const QuestProgress& quest = *quests[index];
        row.SetInitialValues(quest.Id, static_cast<int>(quest.DisplayTarget()),
                             static_cast<int>(quest.DisplayProgress()), static_cast<int>(quest.Reward));
        row.ToggleRewardClaimContainers(quest.IsClaimed);
    }
}

} // namespace Game
