/*
 * Checks that what the menu's character and ball wear agrees with what PlayerData holds, for
 * trying an item, equipping one and using a whole pack. Each test compares three views of the same
 * hat, uniform and ball: Shown reads the scene, Tried the ids on trial and Equipped the ids worn
 * for good. Trying changes the first two, and LoadCurrentItems brings the scene back to the third.
 */
#include "characters/PlayerBodyBehaviour.h"
#include "data/PlayerData.h"
#include "engine/render/Renderer.h"
#include "match/BallBehaviour.h"
#include "match/SceneController.h"
#include "progression/customization/CustomizationController.h"
#include "progression/shop/VipPackData.h"
#include "support/MatchTest.h"

using namespace Engine;
using namespace Game;

namespace {

/// The menu's character and ball on the real stage, dressed from the real catalogue.
class CustomizationWearingTest : public MatchTest {
protected:
    CustomizationWearingTest() {
        // Scene() dereferences the SceneController instance, so the stage has to be built before
        // the character and ball are created.
        BuildStage();
        Scene().CreateCustomizables();
    }

    static SceneController& Scene() { return *SceneController::Instance(); }
    static CustomizationController& Items() { return *CustomizationController::Instance(); }
    static Ref<CustomizationItemData> Hat(int id) { return Items().GetCustomizationItem<HatItemData>(id); }
    static Ref<CustomizationItemData> Uniform(int id) { return Items().GetCustomizationItem<UniformItemData>(id); }
    static Ref<CustomizationItemData> Ball(int id) { return Items().GetCustomizationItem<BallItemData>(id); }

    /// The names of the hat, the uniform and the ball that the menu shows.
    static std::array<std::string, 3> Shown() {
        const PlayerBodyBehaviour& body = *Scene().CustomizablePlayer->Body;
        // Stays "?" when no uniform in the catalogue uses the material on the body, which makes a
        // comparison fail visibly.
        std::string uniform = "?";
        for (const auto& item : Items().UniformCollection.Items) {
            // The body knows only its material, so the uniform's name is found by searching the
            // catalogue for the item with that material.
            if (static_cast<const UniformItemData&>(*item).UniformMaterial == body.UniformRenderers.front()->Surface)
                uniform = item->Name;
        }
        return {body.HatTransform()->Name(), uniform, Scene().CustomizableBall->Owner().Name()};
    }

    static std::array<int, 3> Tried() {
        const PlayerData& player = PlayerData::Instance();
        return {player.TryHatId(), player.TryUniformId(), player.TryBallId()};
    }

    static std::array<int, 3> Equipped() {
        const PlayerData& player = PlayerData::Instance();
        return {player.CurrentHat(), player.CurrentUniform(), player.CurrentBall()};
    }

    static constexpr int None = PlayerData::InvalidCustomizationId;
};

TEST_F(CustomizationWearingTest, TriedItemsShowUntilTheShopClosesAndLeaveTheEquippedOnesAlone) {
    using Names = std::array<std::string, 3>;
    const Names equipped = Shown();
    EXPECT_EQ(equipped, (Names{Hat(1)->Name, Uniform(0)->Name, Ball(0)->Name}));

    Items().TryItem(Hat(9));
    Items().TryItem(Uniform(15)); // a new body, which must keep the tried hat
    // A game field belongs to none of the three slots, so trying one must leave the tried hat and
    // uniform in place.
    Items().TryItem(Items().GetCustomizationItem<GameFieldItemData>(0));
    Items().TryItem(Ball(4));
    EXPECT_EQ(Shown(), (Names{Hat(9)->Name, Uniform(15)->Name, Ball(4)->Name}));
    EXPECT_EQ(Tried(), (std::array{9, 15, 4}));
    EXPECT_EQ(Equipped(), (std::array{1, 0, 0}));

    // The item just tried is not tried again.
    PlayerData::Instance().SetTryBallId(None);
    Items().TryItem(Ball(4));
    EXPECT_EQ(PlayerData::Instance().TryBallId(), None);

    // Returns the character and ball to the equipped items and clears the three tried ids.
    Items().LoadCurrentItems();
    EXPECT_EQ(Shown(), equipped);
    EXPECT_EQ(Tried(), (std::array{None, None, None}));
    Items().TryItem(Ball(4));
    EXPECT_EQ(PlayerData::Instance().TryBallId(), 4) << "closing the shop forgets the last item tried";
}

TEST_F(CustomizationWearingTest, EquippingOutsideTheShopChangesOnlyTheUniformOnShow) {
    using Names = std::array<std::string, 3>;
    PlayerData& player = PlayerData::Instance();
    // Any pack name will do; it is there to show that equipping single items clears it.
    player.SetCurrentPack("some pack");
    Items().TryItem(Hat(8));
    for (const auto& item : {Hat(10), Uniform(16), Ball(3)})
        Items().ChangeSelectedItem(item, false, false);
    // Hat 10 and ball 3 are equipped but not shown: the tried hat 8 and the old ball 0 stay in
    // view, and only uniform 16 appears.
    EXPECT_EQ(Shown(), (Names{Hat(8)->Name, Uniform(16)->Name, Ball(0)->Name}));
    EXPECT_EQ(Equipped(), (std::array{10, 16, 3}));
    EXPECT_EQ(Tried(), (std::array{None, None, None}));
    EXPECT_EQ(player.CurrentPack(), "");

    VipPackData pack{.PackId = "velotrix_eq_br", .Customizations = {Hat(11), Uniform(14), Ball(5)}};
    Items().UsePack(pack);
    // Unlike single items, a pack changes all three pieces in view as well as the equipped ids.
    EXPECT_EQ(Shown(), (Names{Hat(11)->Name, Uniform(14)->Name, Ball(5)->Name}));
    EXPECT_EQ(Equipped(), (std::array{11, 14, 5}));
    EXPECT_EQ(player.CurrentPack(), "velotrix_eq_br");
}

} // namespace
