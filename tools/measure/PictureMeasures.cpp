#include "measure/PictureMeasures.h"

#include "content/pitch/PlayingArea.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "match/GameFieldBehaviour.h"
#include "match/SceneController.h"
#include "measure/StadiumHeights.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int SamplesAcross = 54;
constexpr int SamplesDown = 96;

Ref<GameFieldBehaviour> CurrentField() {
    const Ref<SceneController> scene = SceneController::TryInstance();
    return scene ? scene->CurrentGameField() : nullptr;
}

/// The heights of the stadium in the scene, measured again when another takes its place.
const StadiumHeights& HeightsOf(SceneObject& pitch) {
    struct Measured {
        Ref<SceneObject> Pitch;
        std::optional<StadiumHeights> Heights;
    };
    Measured& measured = Global<Measured>();
    if (!measured.Heights || measured.Pitch != &pitch) {
        measured.Heights.emplace(pitch);
        measured.Pitch = &pitch;
    }
    return *measured.Heights;
}

} // namespace

bool StadiumHides(const Camera& camera, Vec3 point) {
    const Ref<GameFieldBehaviour> field = CurrentField();
    if (!field)
        return false;
    const Mat4 toPitch = glm::inverse(field->Owner().WorldMatrix());
    return HeightsOf(field->Owner())
        .Hides(toPitch * Vec4(camera.Owner().Position(), 1.0f), toPitch * Vec4(point, 1.0f));
}

float PitchShareOfPicture(const Camera& camera) {
    const Ref<GameFieldBehaviour> field = CurrentField();
    const std::optional<Rect> area = PlayingArea();
    if (!field || !area)
        return 0.0f;
    const StadiumHeights& heights = HeightsOf(field->Owner());
    const Mat4 toPitch = glm::inverse(field->Owner().WorldMatrix());
    const Mat4 clipToWorld = glm::inverse(camera.CurrentViewpoint().WorldToClip(camera.Aspect()));
    const auto unproject = [&clipToWorld](Vec2 middle, float depth) {
        const Vec4 point = clipToWorld * Vec4(middle, depth, 1.0f);
        return Vec3(point) / point.w;
    };
    const Vec3 eye = camera.Owner().Position();
    const Vec3 eyeOnPitch = toPitch * Vec4(eye, 1.0f);
    int onPitch = 0;
    for (int row = 0; row < SamplesDown; ++row) {
        for (int column = 0; column < SamplesAcross; ++column) {
            const Vec2 middle((2.0f * static_cast<float>(column) + 1.0f) / SamplesAcross - 1.0f,
                              (2.0f * static_cast<float>(row) + 1.0f) / SamplesDown - 1.0f);
            const Vec3 from = unproject(middle, -1.0f);
            const Vec3 along = unproject(middle, 1.0f) - from;
            if (along.y >= 0.0f || from.y <= 0.0f)
                continue;
            const Vec3 ground = from + along * (-from.y / along.y);
            if (area->Contains({ground.x, ground.z}) && !heights.Hides(eyeOnPitch, toPitch * Vec4(ground, 1.0f)))
                ++onPitch;
        }
    }
    return static_cast<float>(onPitch) / static_cast<float>(SamplesAcross * SamplesDown);
}

} // namespace Game
