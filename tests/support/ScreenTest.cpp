/*
 * Builds the game's views in a scene and lets a test use them by widget name. The constructor runs
 * the first frames, so the views can be queried at once; Tap runs more, so its effects show when
 * it returns.
 */
#include "support/ScreenTest.h"

#include "characters/input/DragHandler.h"
#include "content/ui/UiRoot.h"
#include "engine/input/Input.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Ui.h"
#include "match/GameController.h"
#include "match/flow/LevelProgress.h"
#include "support/Held.h"

using namespace Engine;
using namespace Game;

namespace {

class DormantGameController final : public GameController {
public:
    void OnCreate() override {}
    void OnStart() override {}
    void OnDestroy() override {}
};

} // namespace

ScreenTest::ScreenTest() {
    LevelProgress::SetRequiredWinThresholds("1:3");
    Scene::Build("Game", nullptr, [](SceneObject& root) {
        root.Add<DormantGameController>();
        root.AddChild("Joystick").Add<DragHandler>();
        UiRoot::Build(root);
    });
    RunFrames();
}

void ScreenTest::Tap(const std::string& name) {
    // A failed assertion leaves just this function; the calling test goes on.
    ASSERT_TRUE(CanTap(name)) << name;
    Input::FeedPointerDown(Held(Held(Ui::FindWidget(name)).TapPoint));
    Input::FeedPointerUp();
    RunFrames();
}

bool ScreenTest::CanTap(const std::string& name) {
    // A missing widget falls back to a default one, whose lack of a tap point makes the answer
    // false.
    return Ui::FindWidget(name).value_or(Ui::Widget()).TapPoint.has_value();
}

bool ScreenTest::Shows(const std::string& name) {
    return Ui::FindWidget(name).has_value();
}

std::string ScreenTest::TextOf(const std::string& name) {
    return Ui::FindWidget(name).value_or(Ui::Widget()).Text;
}

Rect ScreenTest::RectOf(const SceneObject& root, std::string_view name) {
    const SceneObject* found = root.FindDescendant(name);
    // Throwing here keeps a misspelt name from being read through a null pointer.
    if (!found)
        throw std::runtime_error(std::string("no ") + std::string(name) + " under " + root.Name());
    return found->Require<AnchoredRect>().WorldRect();
}
