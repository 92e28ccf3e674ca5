/*
 * Checks that two displays of the daily quest, the task lines and the quest rows, fill themselves
 * from QuestController when they become active. The helpers build the objects by hand under a root
 * that is switched off; a test registers the quests, switches the root on and reads texts,
 * pictures and active flags. The quests must be registered before the root is switched on. Both
 * tests go through the same three situations: no controller, a daily quest without entries, and
 * one with two quests.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/TaskBase.h"
#include "screens/elements/quests/QuestInfoBehaviour.h"
#include "screens/elements/quests/QuestInfoContainerBehaviour.h"
#include "screens/elements/quests/TaskProgressInfoElement.h"
#include "support/ScreenTest.h"

using namespace Engine;
using namespace Game;

namespace {

// One more than the two quests used at most, so there is a row left over that must stay hidden.
constexpr int Rows = 3;

/// Rows for three quests, and a daily quest of `count` of them: "Score_1" at 2 of 5, then "Play_1" done at 7 of 5.
class QuestRowsTest : public ScreenTest {
protected:
    static void Quests(int count) {
        // Takes the controller that is already there if there is one, so a later call in the same
        // test registers its quests with the same controller and not with a second one.
        QuestController& controller = QuestController::TryInstance() ? *QuestController::TryInstance()
                                                                     : Scene::Create("Quests").Add<QuestController>();
        DailyQuest daily;
        // A day ahead, so the daily quest has not expired while the test reads it.
        daily.ExpiresOn = JsonDateTime::FromDateTime(DateTime::UtcNow() + TimeSpan::FromDays(1));
        for (int index = 0; index < count; ++index) {
            auto quest = std::make_shared<QuestProgress>();
            auto task = std::make_shared<GenericTask>();
            task->TargetValue = 5;
            quest->Task = task;
            quest->Id = index == 0 ? "Score_1" : "Play_1";
            // The 7 goes past the target of 5 deliberately, to show what a display makes of the
            // excess.
            quest->Progress = index == 0 ? 2 : 7;
            // Gives rewards of 100 and 200.
            quest->Reward = 100 * static_cast<unsigned>(index + 1);
            quest->IsClaimed = index > 0;
            daily.Quests.push_back(std::move(quest));
        }
        controller.RegisterDailyQuest(std::move(daily));
    }

    // Puts the text on a child object of its own, so a test can tell whether it was switched off
    // apart from the row around it.
    static Label& AddText(SceneObject& parent, const std::string& name) { return parent.AddChild(name).Add<Label>(); }

    static Image& AddPicture(SceneObject& parent, const std::string& name) {
        return parent.AddChild(name).Add<Image>();
    }

    /// The task lines of the match's opening screen.
    static std::vector<Ref<TaskProgressInfoElement>> Lines() {
        SceneObject& root = Scene::Create("Lines");
        // Kept off while the lines are put together, so they do not wake before their index, texts
        // and pictures are set.
        root.SetActive(false);
        std::vector<Ref<TaskProgressInfoElement>> lines;
        for (int index = 0; index < Rows; ++index) {
            SceneObject& object = root.AddChild("Line");
            auto& line = object.Add<TaskProgressInfoElement>();
            // Tells the line which entry of the daily quest is its own.
            line.QuestIndex = index;
            line.QuestDescriptionText = &AddText(object, "Description");
            line.QuestProgressAmountText = &AddText(object, "Progress");
            line.QuestTypeImage = &AddPicture(object, "Icon");
            line.CheckImage = &AddPicture(object, "Check");
            lines.emplace_back(&line);
        }
        return lines;
    }

    /// The quest rows without animation.
    static QuestInfoContainerBehaviour& Container() {
        SceneObject& root = Scene::Create("Container");
        // Off for the same reason as above: the rows and the container's list must be complete
        // before they are used.
        root.SetActive(false);
        auto& container = root.Add<QuestInfoContainerBehaviour>();
        for (int index = 0; index < Rows; ++index) {
            SceneObject& object = root.AddChild("Row");
            auto& row = object.Add<QuestInfoBehaviour>();
            row.QuestDescriptionText = &AddText(object, "Description");
            row.QuestProgressAmountText = &AddText(object, "Progress");
            row.QuestRewardAmountText = &AddText(object, "Reward");
            row.QuestRewardImage = &AddPicture(object, "RewardIcon");
            row.QuestFillImage = &AddPicture(object, "Fill");
            row.InProgressMarker = &object.AddChild("InProgress");
            row.ClaimedMarker = &object.AddChild("Claimed");
            // A row is given no index here; its place in this list decides which quest it shows.
            container.QuestInfos.emplace_back(&row);
        }
        return container;
    }
};

TEST_F(QuestRowsTest, TaskLinesShowTheQuestsThereAreAndNothingForTheRest) {
    // The order matters. -1 stands for no controller at all, and the controller made for 0 remains
    // in the scene, so that case must come first.
    for (const int count : {-1, 0, 2}) {
        SCOPED_TRACE(count);
        if (count >= 0)
            Quests(count);
        const std::vector<Ref<TaskProgressInfoElement>> lines = Lines();
        // All the lines share one parent, and switching it on is what makes them read the quests.
        lines.front()->Owner().Parent()->SetActive(true);
        for (int index = 0; index < Rows; ++index) {
            const TaskProgressInfoElement& line = *lines[static_cast<size_t>(index)];
            // For -1 and 0 this is false for all three lines; for 2 it holds for the first two.
            const bool shown = index < count;
            EXPECT_EQ(line.QuestDescriptionText->Owner().ActiveSelf(), shown) << index;
            EXPECT_EQ(line.QuestTypeImage->Owner().ActiveSelf(), shown) << index;
            // Progress and tick are checked here just for the empty lines, because a line with a
            // quest shows one of them or the other.
            if (!shown) {
                EXPECT_FALSE(line.QuestProgressAmountText->Owner().ActiveSelf()) << index;
                EXPECT_FALSE(line.CheckImage->Owner().ActiveSelf()) << index;
            }
        }
        // The texts below belong to the two quests, so they are compared in the last case alone.
        if (count < 2)
            continue;
        EXPECT_EQ(lines[0]->QuestDescriptionText->Text(), "Score 5 goals");
        EXPECT_EQ(lines[0]->QuestProgressAmountText->Text(), "2/5");
        EXPECT_FALSE(lines[0]->CheckImage->Owner().ActiveSelf());
        // A quest that is done shows its tick in place of its progress.
        EXPECT_TRUE(lines[1]->CheckImage->Owner().ActiveSelf());
        EXPECT_FALSE(lines[1]->QuestProgressAmountText->Owner().ActiveSelf());
    }
}

TEST_F(QuestRowsTest, QuestRowsShowTheQuestsThereAreWithoutAnimation) {
    for (const int count : {-1, 0, 2}) {
        SCOPED_TRACE(count);
        if (count >= 0)
            Quests(count);
        // A new container for each case, so nothing shown for an earlier count can pass for the
        // present one.
        QuestInfoContainerBehaviour& container = Container();
        container.Owner().SetActive(true);
        for (int index = 0; index < Rows; ++index)
            EXPECT_EQ(container.QuestInfos[static_cast<size_t>(index)]->Owner().ActiveSelf(), index < count) << index;
        if (count < 2)
            continue;
        const QuestInfoBehaviour& open = *container.QuestInfos[0];
        EXPECT_EQ(open.QuestProgressAmountText->Text(), "2/5");
        EXPECT_EQ(open.QuestRewardAmountText->Text(), "100");
        // Progress over target: 2 / 5 = 0.4 of the bar.
        EXPECT_FLOAT_EQ(open.QuestFillImage->FillAmount(), 0.4f);
        EXPECT_TRUE(open.InProgressMarker->ActiveSelf());
        // A progress past the target shows as the target, and a paid quest as paid.
        const QuestInfoBehaviour& done = *container.QuestInfos[1];
        // The smaller of progress and target is shown, so 7 of 5 becomes 5/5.
        EXPECT_EQ(done.QuestProgressAmountText->Text(), "5/5");
        EXPECT_TRUE(done.ClaimedMarker->ActiveSelf());
        EXPECT_FALSE(done.InProgressMarker->ActiveSelf());
    }
}

} // namespace
