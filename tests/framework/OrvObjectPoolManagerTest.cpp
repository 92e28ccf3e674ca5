/*
 * Checks how copies of templates move between use and their pools. Spawn takes a waiting copy or
 * makes one, and Recycle puts a copy back, or destroys it if no pool handed it out. Pools are
 * reached through static calls and told apart by their template.
 */
#include "framework/OrvObjectPoolManager.h"

#include "framework/AutoRecycler.h"
#include "support/EngineTest.h"

using namespace Engine;
using Pool = Orvanta::OrvObjectPoolManager;

namespace {

class OrvObjectPoolManagerTest : public EngineTest {
protected:
    Template _cone{"Cone", [](SceneObject& root) { root.SetLocalPosition({1, 2, 3}); }};
    Template _puff{"Puff", [](SceneObject& root) { root.Add<Game::AutoRecycler>(); }};
};

TEST_F(OrvObjectPoolManagerTest, HandsOutTheOldestCopyInTheTemplatesPlacement) {
    Pool::CreatePool(_cone, 1);
    // A second call for the same template adds nothing: with nine more copies CountPooled below
    // would not be 2.
    Pool::CreatePool(_cone, 9);
    SceneObject& first = Pool::Spawn(_cone);
    SceneObject& second = Pool::Spawn(_cone);
    SceneObject& kept = Pool::Spawn(_cone);
    second.SetLocalPosition({9, 9, 9});
    second.SetLocalScale(Vec3(2));
    // This one goes back before first, so it has waited longest and must be the next one out.
    Pool::Recycle(second);
    Pool::Recycle(first);
    EXPECT_EQ(Pool::CountPooled(_cone), 2);
    // Starts with an entry to show the difference: given true, GetPooled appends to it, while
    // GetSpawned without it starts over.
    Pool::Objects listed{&kept};
    EXPECT_THAT(Pool::GetPooled(_cone, listed, true), testing::ElementsAre(&kept, &second, &first));
    EXPECT_THAT(Pool::GetSpawned(_cone, listed), testing::ElementsAre(&kept));
    EXPECT_FALSE(second.ActiveInHierarchy() || Pool::IsSpawned(second));

    SceneObject& parent = Scene::Create("Parent");
    ASSERT_EQ(&Pool::Spawn(_cone, &parent), &second);
    EXPECT_TRUE(second.ActiveInHierarchy() && second.Parent() == &parent);
    EXPECT_EQ(second.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(second.LocalScale(), Vec3(1));
}

TEST_F(OrvObjectPoolManagerTest, DestroysStrangersAndWholePools) {
    // Made by the template and not by Spawn, so Recycle has no pool for it and destroys it.
    const Ref<SceneObject> stranger = &_cone.Instantiate();
    const Ref<SceneObject> cone = &Pool::Spawn(_cone);
    const Ref<SceneObject> puff = &Pool::Spawn(_puff);
    Pool::Recycle(*stranger);
    Pool::DestroyAll(_cone);
    RunFrames();
    EXPECT_FALSE(stranger || cone);
    EXPECT_TRUE(Pool::IsSpawned(*puff));
    EXPECT_EQ(Pool::CountAllPooled(), 0);
}

TEST_F(OrvObjectPoolManagerTest, AnAutoRecyclerReturnsWhenSwitchedOffAndIsLostWhenRecycledAlive) {
    const Ref<SceneObject> recycledAlive = &Pool::Spawn(_puff);
    const Ref<SceneObject> switchedOff = &Pool::Spawn(_puff);
    Pool::Recycle(*recycledAlive);
    switchedOff->SetActive(false);
    RunFrames();
    EXPECT_FALSE(recycledAlive);
    EXPECT_EQ(&Pool::Spawn(_puff), switchedOff.Get());
    // An empty pool shows that the copy recycled while active was not kept beside the other.
    EXPECT_EQ(Pool::CountPooled(_puff), 0);
}

} // namespace
