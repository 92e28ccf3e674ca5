#include "PictureWatch.h"

#include "content/cameras/FigureInPicture.h"
#include "content/characters/CharacterRig.h"
#include "content/pitch/PlayingArea.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "match/cameras/CameraController.h"
#include "measure/PictureMeasures.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Bench {

using namespace Engine;
using namespace Game;

namespace {

/// Short of the boards' face, so that a foot held on it is taken as in front of them.
constexpr float BoardSlack = 0.05f;
constexpr std::array<std::string_view, 4> FeetBones = {CharacterRig::LeftFoot, CharacterRig::RightFoot,
                                                       CharacterRig::LeftToes, CharacterRig::RightToes};

/// Where he has the ball: one foot or the other, heel or toes, as the stadium stands in front of them now. A toe that
/// pokes into the boards is left behind them.
bool FeetCovered(const Camera& camera, const SceneObject& human) {
    const std::optional<Rect> area = PlayingArea();
    return std::ranges::any_of(FeetBones, [&](std::string_view bone) {
        const SceneObject* foot = human.FindDescendant(bone);
        Vec3 at = foot ? foot->Position() : human.Position();
        if (area) {
            const Vec2 within = glm::clamp(Vec2(at.x, at.z), area->Min + BoardSlack, area->Max - BoardSlack);
            at = {within.x, at.y, within.y};
        }
        return StadiumCovers(camera, at);
    });
}

/// The share of the picture's height that the box about his figure as drawn spans.
float FigureHeightInPicture(const Camera& camera, const SceneObject& human) {
    const std::optional<Bounds> drawn = DrawnFigureBounds(human);
    if (!drawn)
        return 1.0f;
    const Mat4 worldToClip = camera.CurrentViewpoint().WorldToClip(camera.Aspect());
    float low = 1.0f, high = -1.0f;
    for (const float x : {drawn->Min.x, drawn->Max.x}) {
        for (const float y : {drawn->Min.y, drawn->Max.y}) {
            for (const float z : {drawn->Min.z, drawn->Max.z}) {
                const Vec4 clip = worldToClip * Vec4(x, y, z, 1.0f);
                low = std::min(low, clip.y / clip.w);
                high = std::max(high, clip.y / clip.w);
            }
        }
    }
    return std::max(0.0f, high - low) / 2.0f;
}

} // namespace

void LookThroughCamera(const SceneObject* ball, const SceneObject* human, PictureCounts& counts) {
    const Ref<CameraController> cameras = CameraController::TryInstance();
    if (!cameras)
        return;
    const Camera& camera = cameras->GameCamera();
    ++counts.Frames;
    counts.BallOut += ball && !camera.Shows(ball->Position()) ? 1 : 0;
    // A character behind a stand is as good as out of the picture; a corner flag before his chest is not.
    const auto hidden = [&camera](Vec3 feet) {
        return StadiumHides(camera, feet + Math::Up) && StadiumHides(camera, feet + 2.0f * Math::Up);
    };
    counts.HumanOut += human && (!camera.Shows(human->Position()) || hidden(human->Position())) ? 1 : 0;
    counts.FeetHidden += human && FeetCovered(camera, *human) ? 1 : 0;
    // Held right at the margin, as the cameras hold him where the pitch's edge draws them on, is not crowded.
    counts.HumanCrowded += human && FigureReachInPicture(camera, *human) > 1.001f - PlayMargin ? 1 : 0;
    const float pitch = PitchShareOfPicture(camera);
    counts.PitchUnderHalf += pitch < 0.5f ? 1 : 0;
    counts.LeastPitch = std::min<double>(counts.LeastPitch, pitch);
    if (human)
        counts.SmallestFigure = std::min<double>(counts.SmallestFigure, FigureHeightInPicture(camera, *human));
    const float lower = PitchShareAboveTheBanner(camera);
    counts.LeastLowerPitch = std::min<double>(counts.LeastLowerPitch, lower);
    counts.LowerPitchSum += lower;
}

} // namespace Bench
