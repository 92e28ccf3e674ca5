
#include "characters/CharacterBehaviour.h"
#include "characters/PlayerBodyBehaviour.h"
#include "content/cameras/FigureInPicture.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/CharacterTemplates.h"
#include "content/pitch/PlayingArea.h"
#include "content/stadiums/OccluderFade.h"
#include "data/GameConfig.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "match/GameFieldBehaviour.h"
#include "match/SceneController.h"
#include "match/cameras/CameraController.h"
#include "match/cameras/CoinRushCamera.h"
#include "measure/PictureMeasures.h"
#include "progression/customization/CustomizationController.h"
#include "support/Held.h"
#include "support/MatchTest.h"
#include "support/RemoteSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace Engine;
using namespace Game;

namespace {

/// The stage's match and Coin Rush cameras over the real pitch, following a stand-in character and ball.
/// Where the human's character and the ball are, in shares of the playing area's half-size.
struct Spot {
    Vec2 Human;
    Vec2 Ball;
};

/// The cameras that follow play.
enum class PlayCamera { Match, Framing, CoinRush };

const char* CameraName(PlayCamera camera) {
    return camera == PlayCamera::Match ? "match" : camera == PlayCamera::Framing ? "framing" : "Coin Rush";
}

class SceneCamerasTest : public EngineTest {
protected:
    SceneCamerasTest() {
        Screen::SetSize({540, 960});
        Scene::Build("Game", nullptr, [](SceneObject& root) { AddMatchStage(root); });
        SceneController::Instance()->SetGameField(0);
        RunFrames();
        Cameras = CameraController::Instance();
        Human.Owner().SetLocalScale(Vec3(GameConfig::Instance().PlayerScale));
    }

    static Collider& Thing(float width) {
        return Scene::Create("Thing").Add<BoxCollider>(Vec3(), Vec3(width, 2, width));
    }

    /// A point of the playing area, given in shares of its half-size from its middle.
    static Vec3 OnPitch(Vec2 share) {
        const Rect area = Held(PlayingArea());
        const Vec2 point = area.Center() + share * area.Size() * 0.5f;
        return {point.x, 0.0f, point.y};
    }

    /// Shrinks or grows the pitch as the scale settings and the overtime do.
    static void ScalePitch(float scale) { SceneController::Instance()->CurrentGameField()->SetScale(Vec3(scale)); }

    /// The least share of the picture that is to show the pitch at `scale`. Shrunk at the end of the overtime, the
    /// pitch is narrower than the picture, so the room about a figure at its near corners shows a strip beyond its
    /// lines.
    static float LeastPitchShare(float scale) { return scale < 1.0f ? 0.45f : 0.5f; }

    const Camera& Eye() const { return Cameras->GameCamera(); }

    /// Has `camera` follow `human` and the ball.
    void FollowWith(PlayCamera camera, CharacterBehaviour& human) { FollowWith(camera, human, human.Owner()); }
    void FollowWith(PlayCamera camera, Collider& human) { FollowWith(camera, human, human.Owner()); }

    /// Puts the human and the ball there, just above the ground, and lets the camera settle.
    void Place(const Spot& spot) {
        Human.Owner().SetPosition(OnPitch(spot.Human));
        Ball.Owner().SetPosition(OnPitch(spot.Ball) + Vec3(0, 0.5f, 0));
        RunSeconds(1.5);
    }

    static std::string Named(const Spot& spot) {
        return fmt::format("human at {}, {}, ball at {}, {}", spot.Human.x, spot.Human.y, spot.Ball.x, spot.Ball.y);
    }

    /// The human's whole figure with the room around it that the banner and the clock cover at the picture's edges.
    void ExpectTheHumanWholeWithRoom() const {
        EXPECT_LE(FigureReachInPicture(Eye(), Human.Owner()), 1.0f - PlayMargin + 1e-3f);
    }

    Ref<CameraController> Cameras;
    Collider& Human = Thing(1.0f);
    Collider& Ball = Thing(0.5f);

private:
    template <typename Target>
    void FollowWith(PlayCamera camera, Target& target, SceneObject& human) {
        // The remote switch decides which match cameras there are, as the game's start does.
        UseRemoteSettings(camera == PlayCamera::Framing ? R"({"framingCameraEnabled": true})"
                                                        : R"({"framingCameraEnabled": false})");
        Cameras->InitializeCamModes(true);
        Cameras->CoinRushCam->SetCameraEnabled(false);
        if (camera == PlayCamera::CoinRush) {
            Cameras->ChangeToCoinRushCam(&human);
        } else {
            Cameras->AdjustVcams(target, Ball);
            Cameras->ChangeToInGameCam();
        }
    }
};

// Every corner and touchline, each goal mouth, and the two far apart.
const Spot Spots[] = {
    {{0.0f, 0.0f}, {0.1f, 0.1f}},     {{0.97f, 0.97f}, {0.85f, 0.9f}},    {{-0.97f, 0.97f}, {-0.9f, 0.8f}},
    {{0.97f, -0.97f}, {0.8f, -0.9f}}, {{-0.97f, -0.97f}, {-0.9f, -0.8f}}, {{0.98f, 0.0f}, {0.8f, 0.15f}},
    {{-0.98f, 0.2f}, {-0.85f, 0.0f}}, {{0.0f, 0.97f}, {0.25f, 0.99f}},    {{0.1f, -0.97f}, {-0.2f, -0.99f}},
    {{0.95f, -0.95f}, {0.0f, 0.0f}},  {{0.0f, 0.0f}, {-0.95f, 0.95f}},
};

} // namespace

TEST_F(SceneCamerasTest, TheMatchCameraKeepsBallAndHumanInViewOverMostlyPitchEverywhere) {
    Cameras->AdjustVcams(Human, Ball);
    Cameras->ChangeToInGameCam();
    // The pitch as a match starts, and at the end of its overtime shrink.
    for (const float scale : {1.1f, 0.55f}) {
        ScalePitch(scale);
        for (const Spot& spot : Spots) {
            Place(spot);
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", " << Named(spot));
            ExpectTheHumanWholeWithRoom();
            EXPECT_TRUE(Eye().Shows(Ball.Owner().Position()));
            EXPECT_GE(PitchShareOfPicture(Eye()), LeastPitchShare(scale));
        }
    }
    EXPECT_EQ(Eye().FieldOfView, 69) << "the lens and the height stay as configured";
    EXPECT_NEAR(Eye().Owner().Position().y, 18, 1e-3f);
}

// At opposite corners, and at the two touchlines on a phone's narrow screen, where the ball would leave the human's
// figure too little room.
TEST_F(SceneCamerasTest, WhereBallAndHumanCannotBothShowTheHumanStays) {
    Cameras->AdjustVcams(Human, Ball);
    Cameras->ChangeToInGameCam();
    ScalePitch(1.1f);
    for (const Spot& spot : {Spot{{-0.97f, -0.97f}, {0.97f, 0.97f}}, Spot{{-0.9f, 0.5f}, {0.9f, 0.2f}}}) {
        Place(spot);
        SCOPED_TRACE(Named(spot));
        ExpectTheHumanWholeWithRoom();
    }
}

TEST_F(SceneCamerasTest, TheCoinRushCameraKeepsThePlayerInViewOverMostlyPitch) {
    ScalePitch(1.1f);
    Cameras->ChangeToCoinRushCam(&Human.Owner());
    for (const Spot& spot : Spots) {
        Place(spot);
        SCOPED_TRACE(Named(spot));
        ExpectTheHumanWholeWithRoom();
        EXPECT_GE(PitchShareOfPicture(Eye()), 0.5f);
    }
}

// Far from the ball, at a corner flag of either half, the camera still looks down on the pitch from inside the stands:
// where it backed away to show the ball as well, the end stand filled the picture and hid the player.
// Charging into a corner flag of his own half, a figure leans out beyond the cylinder that holds it upright, and a wide
// hat reaches further still: what is drawn stays whole, with its room, at the picture's bottom corners.
TEST_F(SceneCamerasTest, AChargingFigureWithTheWidestHatStaysWholeAtTheNearCornerFlags) {
    auto& runner = CharacterTemplates::Character().Instantiate().Require<CharacterBehaviour>();
    runner.SetBody(CharacterTemplates::Body());
    runner.Owner().SetLocalScale(Vec3(GameConfig::Instance().PlayerScale));
    // The hat whose figure is widest as drawn.
    float widest = 0.0f;
    const HatItemData* widestHat = nullptr;
    for (const auto& item : CustomizationController::Instance()->HatCollection.Items) {
        const auto& hat = dynamic_cast<const HatItemData&>(*item);
        runner.Body->SetCharacterHat(hat.HatPrefab());
        RunFrames();
        const Bounds drawn = *DrawnFigureBounds(runner.Owner());
        if (const float width = std::max(drawn.Size().x, drawn.Size().z); width > widest) {
            widest = width;
            widestHat = &hat;
        }
    }
    ASSERT_NE(widestHat, nullptr);
    runner.Body->SetCharacterHat(widestHat->HatPrefab());
    runner.SetState(CharacterStates::Running);
    runner.SetBoostLevel(BoostLevels::Fury);

    for (const PlayCamera camera : {PlayCamera::Match, PlayCamera::Framing, PlayCamera::CoinRush}) {
        FollowWith(camera, runner);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 flag = OnPitch({0.97f * side, -0.98f});
            runner.Owner().SetPosition(flag);
            runner.Owner().SetRotation(Math::LookRotation(Math::Flat(flag)));
            Ball.Owner().SetPosition(OnPitch({-side, 0.5f}) + Vec3(0, 0.5f, 0));
            RunSeconds(1.5);
            SCOPED_TRACE(testing::Message() << CameraName(camera) << ", corner " << side);
            const Bounds drawn = *DrawnFigureBounds(runner.Owner());
            const float scale = runner.Owner().WorldScale().y;
            ASSERT_GT(std::max(drawn.Max.x - flag.x, flag.x - drawn.Min.x), CharacterRig::FigureRadius * scale)
                << "leaning beyond the upright cylinder";
            EXPECT_LE(FigureReachInPicture(Eye(), runner.Owner()), 1.0f - PlayMargin + 1e-3f);
        }
    }
}

TEST_F(SceneCamerasTest, NoStandComesBetweenTheCameraAndThePitchAtTheCornerFlags) {
    // As close to the flags as a character gets, and in the home goal.
    const Spot corners[] = {{{-0.96f, -0.97f}, {1.0f, 0.2f}}, {{0.96f, -0.97f}, {-1.0f, 0.2f}},
                            {{-0.96f, 0.97f}, {1.0f, -0.2f}}, {{0.96f, 0.97f}, {-1.0f, -0.2f}},
                            {{-0.96f, -0.97f}, {0.0f, 0.0f}}, {{0.96f, -0.97f}, {1.0f, 1.0f}},
                            {{-0.1f, -1.05f}, {0.9f, 0.6f}}};
    const int stadiums = static_cast<int>(CustomizationController::Instance()->FieldCollection.Items.size());
    ASSERT_GE(stadiums, 11);
    for (int id = 0; id < stadiums; ++id) {
        SceneController::Instance()->SetGameField(id);
        RunFrames();
        for (const PlayCamera camera : {PlayCamera::Match, PlayCamera::Framing, PlayCamera::CoinRush}) {
            FollowWith(camera, Human);
            for (const float scale : {1.1f, 0.55f}) {
                ScalePitch(scale);
                for (const Spot& spot : corners) {
                    Place(spot);
                    SCOPED_TRACE(testing::Message() << "stadium " << id << ", " << CameraName(camera) << ", scale "
                                                    << scale << ", " << Named(spot));
                    ExpectTheHumanWholeWithRoom();
                    EXPECT_FALSE(StadiumHides(Eye(), Human.Owner().Position() + Math::Up));
                    // From behind a stand, the stand would cover the lower part of the picture; in the goal the
                    // ground behind its line shows there.
                    EXPECT_GE(PitchShareAboveTheBanner(Eye()), 1.0f / 3);
                    // The framing camera stands as far back as the group asks: on the shrunk pitch its picture shows
                    // more about the pitch than of it.
                    if (camera != PlayCamera::Framing) {
                        EXPECT_GE(PitchShareOfPicture(Eye()), LeastPitchShare(scale));
                    }
                }
            }
        }
    }
}

// Along his own goal line and at its corner flags, the end board stands between the camera and his feet: the run of it
// that does fades while it does, so that his feet are seen, and the others stay solid.
TEST_F(SceneCamerasTest, TheBoardBetweenTheCameraAndTheFeetFadesWhileItIsInTheWay) {
    auto& runner = CharacterTemplates::Character().Instantiate().Require<CharacterBehaviour>();
    runner.SetBody(CharacterTemplates::Body());
    runner.Owner().SetLocalScale(Vec3(GameConfig::Instance().PlayerScale));
    const std::vector<OccluderFade*> boards =
        SceneController::Instance()->CurrentGameField()->Owner().GetAllInChildren<OccluderFade>();
    ASSERT_EQ(boards.size(), 6U);
    const auto faded = [&] {
        return std::ranges::count_if(boards, [](const OccluderFade* board) {
            return board->Owner().Require<MeshRenderer>().Surface->Blend != Blending::Opaque;
        });
    };
    const auto feetCovered = [&] {
        return std::ranges::any_of(std::array{CharacterRig::LeftFoot, CharacterRig::RightFoot}, [&](auto bone) {
            return StadiumCovers(Eye(), runner.Owner().FindDescendant(bone)->Position());
        });
    };
    const auto behindABoard = [&](Vec3 point) {
        return std::ranges::any_of(boards, [&](const OccluderFade* board) {
            const std::optional<Bounds> box = board->Owner().Require<MeshRenderer>().WorldBounds();
            return box->Crosses(Eye().Owner().Position(), point);
        });
    };

    for (const bool coinRush : {false, true}) {
        if (coinRush) {
            Cameras->ChangeToCoinRushCam(&runner.Owner());
        } else {
            Cameras->AdjustVcams(runner, Ball);
            Cameras->ChangeToInGameCam();
        }
        for (const float x : {-0.97f, -0.5f, 0.6f, 0.97f}) {
            SCOPED_TRACE(testing::Message() << (coinRush ? "Coin Rush" : "match") << ", at " << x);
            // Against the end board, as close as the boards let a character come.
            runner.Owner().SetPosition(OnPitch({x, -1.0f}) + Vec3(0.0f, 0.0f, 0.55f));
            Ball.Owner().SetPosition(OnPitch({0.0f, 0.0f}) + Vec3(0, 0.5f, 0));
            RunSeconds(1.5);
            const Vec3 ringBehind = runner.Owner().Position() + Vec3(0.0f, 0.05f, -0.5f);
            ASSERT_TRUE(behindABoard(ringBehind)) << "the board stands before the ring about his feet";
            EXPECT_EQ(faded(), 1);
            EXPECT_FALSE(feetCovered());
            EXPECT_FALSE(StadiumCovers(Eye(), ringBehind));

            runner.Owner().SetPosition(OnPitch({x, -0.5f}));
            RunSeconds(0.5);
            EXPECT_EQ(faded(), 0) << "solid again once play has left it";
        }
        Cameras->CoinRushCam->SetCameraEnabled(false);
    }
}

// Up at the far corner flags with the ball back in his own half, the camera no longer backs away to show the ball with
// him small at the top of the picture under the far stand: his figure stays below its top third.
TEST_F(SceneCamerasTest, AtTheFarCornerFlagsTheHumanStaysBelowTheTopThirdWhateverTheBall) {
    const auto figureTop = [&] {
        const Mat4 worldToClip = Eye().CurrentViewpoint().WorldToClip(Eye().Aspect());
        float top = -1.0f;
        for (const Vec3& point : FigureOutline(Human.Owner(), Eye().Owner().Rotation())) {
            const Vec4 clip = worldToClip * Vec4(point, 1.0f);
            top = std::max(top, clip.y / clip.w);
        }
        return top;
    };
    for (const bool coinRush : {false, true}) {
        if (coinRush) {
            Cameras->ChangeToCoinRushCam(&Human.Owner());
        } else {
            Cameras->AdjustVcams(Human, Ball);
            Cameras->ChangeToInGameCam();
        }
        for (const Spot& spot : {Spot{{-0.96f, 0.97f}, {0.3f, -0.2f}}, Spot{{0.96f, 0.97f}, {-0.5f, 0.1f}},
                                 Spot{{0.0f, 0.9f}, {0.0f, -0.6f}}}) {
            Place(spot);
            SCOPED_TRACE(testing::Message() << (coinRush ? "Coin Rush, " : "match, ") << Named(spot));
            EXPECT_LE(figureTop(), 1.0f - PlayHeadroom + 1e-3f);
            ExpectTheHumanWholeWithRoom();
            EXPECT_GE(PitchShareOfPicture(Eye()), 0.5f);
        }
        Cameras->CoinRushCam->SetCameraEnabled(false);
    }
}
