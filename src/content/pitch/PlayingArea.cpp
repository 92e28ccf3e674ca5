#include "content/pitch/PlayingArea.h"

#include "content/pitch/PitchDimensions.h"
#include "engine/render/Camera.h"
#include "match/GameFieldBehaviour.h"
#include "match/SceneController.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int SamplesAcross = 54;
constexpr int SamplesDown = 96;

} // namespace

std::optional<Rect> PlayingArea() {
    const Ref<SceneController> scene = SceneController::TryInstance();
    const Ref<GameFieldBehaviour> field = scene ? scene->CurrentGameField() : nullptr;
    if (!field)
        return std::nullopt;
    const Vec3 middle = field->Owner().Position();
    const Vec3 scale = field->Scale();
    const Vec2 half(PitchDimensions::HalfWidth * scale.x, PitchDimensions::HalfLength * scale.z);
    return Rect{Vec2(middle.x, middle.z) - half, Vec2(middle.x, middle.z) + half};
}

float PitchShareOfPicture(const Camera& camera) {
    const std::optional<Rect> area = PlayingArea();
    if (!area)
        return 0.0f;
    const Mat4 clipToWorld = glm::inverse(camera.CurrentViewpoint().WorldToClip(camera.Aspect()));
    const auto unproject = [&clipToWorld](Vec2 middle, float depth) {
        const Vec4 point = clipToWorld * Vec4(middle, depth, 1.0f);
        return Vec3(point) / point.w;
    };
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
            if (area->Contains({ground.x, ground.z}))
                ++onPitch;
        }
    }
    return static_cast<float>(onPitch) / static_cast<float>(SamplesAcross * SamplesDown);
}

} // namespace Game
