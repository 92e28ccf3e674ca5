#include "content/ui/widgets/UpgradeTutorials.h"

#include "content/ui/theme/Widgets.h"
#include "engine/tween/Tween.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/tutorials/UpgradeTutorials.h"

namespace Game {
using namespace Engine;

namespace {

/// Under the target that a tutorial lifts, which is under the hand.
constexpr int DimOrder = TutorialElement::HighlightOrder - 10;
constexpr int HandOrder = TutorialElement::HighlightOrder + 5;

template <std::derived_from<UpgradeTutorialBase> T>
T& AddTutorial(Node layer, std::string id, TutorialInfo info) {
    const Node root = AddGroup(layer, id);
    AddCover(root, "Dim", Theme::Ink.WithAlpha(0.6f));
    T& tutorial = *root.Add<T>();
    tutorial.SetId(std::move(id));
    tutorial.Info = info;

    // The hand draws over the lifted target and lets the finger through to it.
    const auto hand = AddCanvas(root.Object(), "Hand", HandOrder);
    hand->OverrideSorting = true;
    hand.Add<CanvasGroup>()->CatchesPointer = false;
    // Its fingertip is what is put on the target, which it reaches from above.
    const auto picture = AddIcon(hand, "hand", 170).Pivot({0.3f, 0.95f}).Turned(160);
    Tween::Scale(picture.Object(), Vec3(0.85f), 0.45f).WithLoops(Tween::Forever, LoopMode::Yoyo).InRealTime();
    tutorial.HandAnimator = picture;
    root.Hidden();
    return tutorial;
}

} // namespace

void AddUpgradeTutorials(SceneObject& ui) {
    const auto layer = AddCanvas(ui, "Tutorials", DimOrder);
    TutorialController& controller = *layer.Add<TutorialController>();
    controller.Tutorials = {
        &AddTutorial<ClickUpgradesButtonTutorial>(layer, "ClickUpgradesButton", {.Type = 0, .Step = 1}),
        &AddTutorial<BuyShootingUpgradeTutorial>(layer, "BuyShootingUpgrade", {.Type = 0, .Step = 2}),
        &AddTutorial<NewUpgradeSystemTutorial>(layer, "NewUpgradeSystemSpeed", {.Type = 1, .Step = 1}),
    };
}

} // namespace Game
