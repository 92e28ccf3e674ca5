/*
 * Answers what the stadium leaves visible of the pitch, in two ways that differ in cost and
 * exactness. StadiumHides and PitchShareOfPicture look lines up in a height grid that is kept
 * between calls, and ask the fading pieces separately. StadiumCovers instead tests the line
 * against the triangles of the pieces, so it sees through gaps that the grid treats as solid. The
 * grid works in the pitch's own units while the fading pieces take world positions, so each caller
 * converts points for the first and passes them unchanged to the second.
 */
#include "measure/PictureMeasures.h"

#include "content/pitch/PlayingArea.h"
#include "content/stadiums/OccluderFade.h"
#include "content/stadiums/StadiumPiece.h"
#include "content/ui/theme/Theme.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "match/GameFieldBehaviour.h"
#include "match/SceneController.h"
#include "measure/StadiumHeights.h"

#include <algorithm>
#include <vector>

namespace Game {

using namespace Engine;

namespace {

// The whole picture takes 54 * 96 = 5184 rays, and the cells are square in a 9:16 picture, since
// 54 / 96 = 9 / 16.
constexpr int SamplesAcross = 54;
constexpr int SamplesDown = 96;

Ref<GameFieldBehaviour> CurrentField() {
    const Ref<SceneController> scene = SceneController::TryInstance();
    return scene ? scene->CurrentGameField() : nullptr;
}

/// The heights of the stadium in the scene, measured again when another takes its place.
const StadiumHeights& HeightsOf(SceneObject& pitch) {
    // Measuring walks through the triangles of the stadium, so the result is kept and reused while
    // the same pitch object is asked about. Pieces that change under that pitch later do not cause
    // a new measurement. The returned reference shows other heights once a different pitch has
    // been measured.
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

/// Whether the line from `from` along `along` meets the triangle `a`, `b`, `c` on its way, short of its end.
bool Meets(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c) {
    // Solves for the crossing in the triangle's own coordinates: u and v are the shares along ab
    // and ac, and share is how far along the line it lies. As `along` is not normalized, share
    // runs from 0 at `from` to 1 at the end: a line from height 10 down to -10 meets a level
    // triangle at height 0 at share 0.5.
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 across = glm::cross(along, ac);
    const float determinant = glm::dot(ab, across);
    // A determinant near zero means that the line runs parallel to the triangle or that the
    // triangle has no area, and dividing by it would give meaningless shares.
    if (std::abs(determinant) < 1e-9f)
        return false;
    const Vec3 fromA = from - a;
    const float u = glm::dot(fromA, across) / determinant;
    const Vec3 up = glm::cross(fromA, ab);
    const float v = glm::dot(along, up) / determinant;
    const float share = glm::dot(ac, up) / determinant;
    return u >= 0.0f && v >= 0.0f && u + v <= 1.0f && share > 0.0f && share < 1.0f;
}

/// Whether one of the pieces of the stadium that fade out of the way hides `point` from `eye` as it is drawn now.
bool FadingHides(const std::vector<OccluderFade*>& pieces, Vec3 eye, Vec3 point) {
    return std::ranges::any_of(pieces, [&](const OccluderFade* piece) { return piece->Hides(eye, point); });
}

} // namespace

bool StadiumHides(const Camera& camera, Vec3 point) {
    const Ref<GameFieldBehaviour> field = CurrentField();
    if (!field)
        return false;
    const Vec3 eye = camera.Owner().Position();
    const Mat4 toPitch = glm::inverse(field->Owner().WorldMatrix());
    // The grid leaves out the pieces that fade, so both questions are needed; the pieces are
    // gathered only when the grid finds nothing.
    return HeightsOf(field->Owner()).Hides(toPitch * Vec4(eye, 1.0f), toPitch * Vec4(point, 1.0f)) ||
           FadingHides(field->Owner().GetAllInChildren<OccluderFade>(), eye, point);
}

bool StadiumCovers(const Camera& camera, Vec3 point) {
    const Ref<GameFieldBehaviour> field = CurrentField();
    const SceneObject* looks = field ? field->Owner().FindChild("Looks") : nullptr;
    if (!looks)
        return false;
    const Vec3 eye = camera.Owner().Position();
    // Nothing of the stadium stands on the playing surface, so a line that stays over it meets none of it.
    const std::optional<Rect> area = PlayingArea();
    const auto over = [&](Vec3 at) {
        return at.x > area->Min.x && at.x < area->Max.x && at.z > area->Min.y && at.z < area->Max.y;
    };
    // `area` has to be tested first, because `over` dereferences it. Without an area the shortcut
    // is skipped and the triangles decide.
    if (area && over(eye) && over(point))
        return false;
    for (const MeshRenderer* renderer : looks->GetAllInChildren<MeshRenderer>()) {
        const SceneObject& part = renderer->Owner();
        const StadiumPiece* piece = part.Get<StadiumPiece>();
        if (!renderer->Shape || !piece || piece->Kind == StadiumPiece::Kinds::Ground ||
            piece->Kind == StadiumPiece::Kinds::Clouds)
            continue;
        // A piece that fades is judged by its fader alone, and its triangles are never tested, as
        // they would block the line even while the piece is faded out.
        if (const OccluderFade* fade = part.Get<OccluderFade>()) {
            if (fade->Hides(eye, point))
                return true;
            continue;
        }
        // In the piece's own units, where its triangles are; a share of the way is the same in either.
        const Mat4 toPiece = glm::inverse(part.WorldMatrix());
        const Vec3 from = toPiece * Vec4(eye, 1.0f);
        const Vec3 along = Vec3(toPiece * Vec4(point, 1.0f)) - from;
        // The box around the line, in the piece's units. A triangle that lies wholly beyond it on
        // one axis cannot be met, which spares most of the work in Meets.
        const Vec3 low = glm::min(from, from + along), high = glm::max(from, from + along);
        const Geometry& geometry = renderer->Shape->At(MeshDetail::Near);
        for (std::size_t index = 0; index + 2 < geometry.Indices.size(); index += 3) {
            const Vec3& a = geometry.Vertices[geometry.Indices[index]].Position;
            const Vec3& b = geometry.Vertices[geometry.Indices[index + 1]].Position;
            const Vec3& c = geometry.Vertices[geometry.Indices[index + 2]].Position;
            if (glm::any(glm::lessThan(glm::max(a, glm::max(b, c)), low)) ||
                glm::any(glm::greaterThan(glm::min(a, glm::min(b, c)), high)))
                continue;
            if (Meets(from, along, a, b, c))
                return true;
        }
    }
    return false;
}

float PitchShareOfPicture(const Camera& camera, float top, float bottom) {
    const Ref<GameFieldBehaviour> field = CurrentField();
    const std::optional<Rect> area = PlayingArea();
    if (!field || !area)
        return 0.0f;
    const StadiumHeights& heights = HeightsOf(field->Owner());
    const Mat4 toPitch = glm::inverse(field->Owner().WorldMatrix());
    const Mat4 clipToWorld = glm::inverse(camera.CurrentViewpoint().WorldToClip(camera.Aspect()));
    // Undoing a perspective projection leaves a w other than 1, so the point is only right after
    // the division by it.
    const auto unproject = [&clipToWorld](Vec2 middle, float depth) {
        const Vec4 point = clipToWorld * Vec4(middle, depth, 1.0f);
        return Vec3(point) / point.w;
    };
    const Vec3 eye = camera.Owner().Position();
    const Vec3 eyeOnPitch = toPitch * Vec4(eye, 1.0f);
    const std::vector<OccluderFade*> fading = field->Owner().GetAllInChildren<OccluderFade>();
    int onPitch = 0, samples = 0;
    for (int row = 0; row < SamplesDown; ++row) {
        const float fromTop = (static_cast<float>(row) + 0.5f) / SamplesDown;
        // Rows outside the band are skipped before they are counted, so the result is a share of
        // the band and not of the whole picture.
        if (fromTop < top || fromTop > bottom)
            continue;
        for (int column = 0; column < SamplesAcross; ++column) {
            ++samples;
            // Clip space counts upwards from the bottom.
            const Vec2 middle((2.0f * static_cast<float>(column) + 1.0f) / SamplesAcross - 1.0f, 1.0f - 2.0f * fromTop);
            // Depths -1 and 1 are the near and far ends of clip space, so `along` spans the whole
            // visible depth.
            const Vec3 from = unproject(middle, -1.0f);
            const Vec3 along = unproject(middle, 1.0f) - from;
            // A ray that does not descend, or starts at or below the ground, cannot come down onto
            // it. It has already been counted as a sample, so sky lowers the share.
            if (along.y >= 0.0f || from.y <= 0.0f)
                continue;
            // The ground is the plane y = 0: from height 10 with a descent of 40, the ray reaches
            // it at 10 / 40 = 0.25 of its way.
            const Vec3 ground = from + along * (-from.y / along.y);
            if (area->Contains({ground.x, ground.z}) && !heights.Hides(eyeOnPitch, toPitch * Vec4(ground, 1.0f)) &&
                !FadingHides(fading, eye, ground))
                ++onPitch;
        }
    }
    return samples > 0 ? static_cast<float>(onPitch) / static_cast<float>(samples) : 0.0f;
}

float PitchShareAboveTheBanner(const Camera& camera) {
    // The share of the height, from the top, at which the banner begins. If the banner took a
    // tenth of the reference height, this would be 0.9 and the rows between 0.65 and 0.9 would
    // count: 24 rows of 54 samples.
    constexpr float AboveTheBanner = 1.0f - Theme::BannerHeight / Canvas::ReferenceSize.y;
    return PitchShareOfPicture(camera, AboveTheBanner - 0.25f, AboveTheBanner);
}

} // namespace Game
