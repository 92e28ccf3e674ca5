/*
 * Tells cameras and other callers how much ground the current pitch covers, in scene units. Each
 * query finds the current field through the SceneController and multiplies sizes in pitch units by
 * the field's scale at that moment, so results should be asked for again rather than kept while
 * the pitch can change size.
 */
#include "content/pitch/PlayingArea.h"

#include "content/pitch/PitchDimensions.h"
#include "content/stadiums/StadiumParts.h"
#include "match/GameFieldBehaviour.h"
#include "match/SceneController.h"

namespace Game {

using namespace Engine;

namespace {

// Null without a controller, and possibly with one, so the callers test the result.
Ref<GameFieldBehaviour> CurrentField() {
    const Ref<SceneController> scene = SceneController::TryInstance();
    return scene ? scene->CurrentGameField() : nullptr;
}

/// The ground about the middle of the pitch in the scene that reaches `half` of the pitch's own units each way.
std::optional<Rect> AboutTheMiddle(Vec2 half) {
    const Ref<GameFieldBehaviour> field = CurrentField();
    if (!field)
        return std::nullopt;
    const Vec3 middle = field->Owner().Position();
    const Vec3 scale = field->Scale();
    // Width follows the x scale and length the z scale. At a scale of 0.5, the half sizes 19 and
    // 40 become 9.5 and 20.
    const Vec2 reach = half * Vec2(scale.x, scale.z);
    return Rect{Vec2(middle.x, middle.z) - reach, Vec2(middle.x, middle.z) + reach};
}

} // namespace

std::optional<Rect> PlayingArea() {
    return AboutTheMiddle({PitchDimensions::HalfWidth, PitchDimensions::HalfLength});
}

std::optional<Rect> InsideTheStands() {
    return AboutTheMiddle({StadiumParts::StandsHalfWidth, StadiumParts::StandsHalfLength});
}

std::optional<CameraRoom> RoomInsideTheStands() {
    const Ref<GameFieldBehaviour> field = CurrentField();
    const std::optional<Rect> floor = InsideTheStands();
    if (!field || !floor)
        return std::nullopt;
    // A single depth serves for all the stands, so the smaller of the two horizontal scales is
    // taken, which never overstates it on either axis.
    const Vec3 scale = field->Scale();
    return CameraRoom{.Floor = *floor,
                      .WallHeight = StadiumParts::FrontWallHeight * scale.y,
                      .WallDepth = StadiumParts::StandsDepth * std::min(scale.x, scale.z)};
}

} // namespace Game
