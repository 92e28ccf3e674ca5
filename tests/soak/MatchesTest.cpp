#include "framework/OrvObjectPoolManager.h"
#include "soak/Soak.h"
#include "support/EngineTest.h"

#include "engine/ui/Image.h"

namespace {

using namespace Engine;
using Pool = Orvanta::OrvObjectPoolManager;

class MatchesTest : public EngineTest {};

// A pool that fills as new templates come into use, such as a hat that no team has worn yet, adds nothing to the
// objects in use; a copy that is never given back does.
TEST_F(MatchesTest, CopiesWaitingInThePoolsAreCountedApart) {
    std::vector<Template> hats;
    for (const char* name : {"Fez", "Crown", "Tiara"})
        hats.emplace_back(name, [](SceneObject& root) { root.AddChild("Model").Add<Image>(); });
    Pool::Spawn(Template("Kept", [](SceneObject&) {})); // the pools and their container are there before counting
    RunFrames();
    const Soak::ObjectCounts before = Soak::CountObjects();

    for (const Template& hat : hats) {
        SceneObject& first = Pool::Spawn(hat);
        SceneObject& second = Pool::Spawn(hat);
        Pool::Recycle(first);
        Pool::Recycle(second);
    }
    RunFrames();
    const Soak::ObjectCounts filled = Soak::CountObjects();
    EXPECT_EQ(filled.InUse, before.InUse);
    EXPECT_EQ(filled.Pooled, before.Pooled + 3 * 2 * 3); // each copy: its root, the model and the image
    EXPECT_EQ(filled.LargestPool, 2);

    Pool::Spawn(hats[0]);
    RunFrames();
    const Soak::ObjectCounts taken = Soak::CountObjects();
    EXPECT_EQ(taken.InUse, filled.InUse + 3);
    EXPECT_EQ(taken.Pooled, filled.Pooled - 3);
}

} // namespace
