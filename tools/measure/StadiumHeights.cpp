#include "measure/StadiumHeights.h"

#include "content/stadiums/OccluderFade.h"
#include "content/stadiums/StadiumPiece.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Game {

using namespace Engine;

namespace {

constexpr float Cell = 0.5f;
/// From the middle to the grid's edge each way: past the stands and the scenery closest to them.
constexpr float Reach = 90.0f;
constexpr int Cells = static_cast<int>(2.0f * Reach / Cell);

/// The ground itself is left out, and so is what fades out of the way, which hides only while it is drawn solid. The
/// clouds are far beyond the grid.
bool Obstructs(const SceneObject& part, StadiumPiece::Kinds kind) {
    return kind != StadiumPiece::Kinds::Ground && !part.Get<OccluderFade>();
}

std::optional<std::size_t> CellOf(Vec2 point) {
    const Vec2 index = glm::floor((point + Reach) / Cell);
    if (index.x < 0.0f || index.y < 0.0f || index.x >= Cells || index.y >= Cells)
        return std::nullopt;
    return static_cast<std::size_t>(index.y) * Cells + static_cast<std::size_t>(index.x);
}

} // namespace

StadiumHeights::StadiumHeights(const SceneObject& pitch) : _heights(static_cast<std::size_t>(Cells) * Cells, 0.0f) {
    const SceneObject* looks = pitch.FindChild("Looks");
    if (!looks)
        return;
    const Mat4 toPitch = glm::inverse(pitch.WorldMatrix());
    for (const MeshRenderer* renderer : looks->GetAllInChildren<MeshRenderer>()) {
        const StadiumPiece* piece = renderer->Owner().Get<StadiumPiece>();
        if (!renderer->Shape || !piece || !Obstructs(renderer->Owner(), piece->Kind))
            continue;
        const Mat4 toLocal = toPitch * renderer->Owner().WorldMatrix();
        const Geometry& geometry = renderer->Shape->At(MeshDetail::Near);
        for (std::size_t index = 0; index + 2 < geometry.Indices.size(); index += 3) {
            std::array<Vec3, 3> corners;
            for (std::size_t corner = 0; corner < 3; ++corner)
                corners[corner] = toLocal * Vec4(geometry.Vertices[geometry.Indices[index + corner]].Position, 1.0f);
            // Points closer than half a cell apart, so that every cell under the triangle, even an upright one, is met.
            const float longest =
                std::max({glm::distance(corners[0], corners[1]), glm::distance(corners[1], corners[2]),
                          glm::distance(corners[2], corners[0])});
            const int steps = std::max(1, static_cast<int>(std::ceil(longest / (Cell / 2.0f))));
            for (int first = 0; first <= steps; ++first) {
                for (int second = 0; first + second <= steps; ++second) {
                    Raise(corners[0] + (corners[1] - corners[0]) * (static_cast<float>(first) / steps) +
                          (corners[2] - corners[0]) * (static_cast<float>(second) / steps));
                }
            }
        }
    }
}

void StadiumHeights::Raise(Vec3 point) {
    if (const std::optional<std::size_t> cell = CellOf({point.x, point.z})) {
        _heights[*cell] = std::max(_heights[*cell], point.y);
        _tallest = std::max(_tallest, point.y);
    }
}

float StadiumHeights::At(Vec2 point) const {
    const std::optional<std::size_t> cell = CellOf(point);
    return cell ? _heights[*cell] : 0.0f;
}

bool StadiumHeights::Hides(Vec3 eye, Vec3 point) const {
    // Only where the line has come down below the tallest thing can anything stand in its way, and the cells next to
    // the point itself are left out: whatever rises in them, such as the boards beside a character, stands beside it.
    const float length = glm::distance(Vec2(eye.x, eye.z), Vec2(point.x, point.z));
    const float drop = eye.y - point.y;
    const float from = drop > _tallest - point.y ? (eye.y - _tallest) / drop : 0.0f;
    const float to = length > Cell ? 1.0f - Cell / length : 0.0f;
    // Steps no longer than a cell cross no cell unseen.
    const int steps = static_cast<int>(std::ceil(length * (to - from) / Cell));
    for (int step = 0; step <= steps; ++step) {
        const Vec3 along = glm::mix(eye, point, from + (to - from) * static_cast<float>(step) / std::max(steps, 1));
        if (along.y < At({along.x, along.z}))
            return true;
    }
    return false;
}

} // namespace Game
