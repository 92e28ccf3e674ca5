#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

/// The text of a quest: the part of its id before the first "_" names both the term, under "InGameQuests/", and the
/// term's parameter, which is set to `goal`. "Score_3" with 5 reads the term "InGameQuests/Score" with Score = 5.
std::string GetQuestTranslated(const std::string& questId, const std::string& goal);

/// "progress/total", with the progress kept within 0 and the total.
std::string QuestProgressText(int progress, int total);

/// One row of the quest panel: the quest's text, its bar, its progress and its reward. A row whose quest is complete
/// fills its bar and then has every completed quest paid.
class QuestInfoBehaviour : public Engine::Component {
public:
    static constexpr float FillSeconds = 0.7f;

    Engine::Ref<Engine::Label> QuestDescriptionText;
    Engine::Ref<Engine::Label> QuestProgressAmountText;
    Engine::Ref<Engine::Label> QuestRewardAmountText;
    Engine::Ref<Engine::Image> QuestRewardImage;
    Engine::Ref<Engine::Image> QuestFillImage; ///< Its fill amount is the bar.
    Engine::Ref<Engine::SceneObject> InProgressMarker;
    Engine::Ref<Engine::SceneObject> ClaimedMarker;

    void SetInitialValues(const std::string& questDescription, int questTotalAmount, int questProgressAmount,
                          int questRewardAmount);
    void SetFinalValues(int questProgressAmount, int questTotalAmount);
    void ToggleRewardClaimContainers(bool claimed);

private:
    Engine::Tween _fill;
};

} // namespace Game
