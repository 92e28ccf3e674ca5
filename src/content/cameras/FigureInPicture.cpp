#include "content/cameras/FigureInPicture.h"

#include "characters/PlayerBodyBehaviour.h"
#include "content/characters/CharacterRig.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <limits>
#include <vector>

namespace Game {

using namespace Engine;

std::optional<Bounds> DrawnFigureBounds(const SceneObject& character) {
    const PlayerBodyBehaviour* body = character.GetInChildren<PlayerBodyBehaviour>();
    if (!body)
        return std::nullopt;
    std::optional<Bounds> drawn;
    // A body whose renderers are all disabled or without bounds also yields none, which sends
    // FigureOutline to its cylinder.
    for (const MeshRenderer* renderer : body->Owner().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->Enabled())
            continue;
        if (const std::optional<Bounds> part = renderer->WorldBounds()) {
            if (!drawn) {
                // The first part starts the box; growing a zero box instead would stretch it to
                // the world's origin.
                drawn = part;
            } else {
                drawn->Include(part->Min);
                drawn->Include(part->Max);
            }
        }
    }
    return drawn;
}

std::vector<Vec3> FigureOutline(const SceneObject& character, Quat view) {
    std::vector<Vec3> points;
    if (const std::optional<Bounds> drawn = DrawnFigureBounds(character)) {
        for (const float x : {drawn->Min.x, drawn->Max.x})
            for (const float y : {drawn->Min.y, drawn->Max.y})
                for (const float z : {drawn->Min.z, drawn->Max.z})
                    points.emplace_back(x, y, z);
        return points;
    }
    const float scale = character.WorldScale().y;
    // Normalized again because flattening shortens a tilted direction: at 42 degrees down, forward
    // keeps only about 0.74 of its length. A view straight down leaves it no direction along the
    // ground.
    const Vec3 along = Math::Normalized(Math::Flat(view * Math::Forward));
    const Vec3 across = Math::Normalized(Math::Flat(view * Math::Right));
    for (const float height : {0.0f, CharacterRig::Height * scale})
        for (const Vec3& side : {along, -along, across, -across})
            points.push_back(character.Position() + Math::Up * height + side * (CharacterRig::FigureRadius * scale));
    return points;
}

float FigureReachInPicture(const Camera& camera, const SceneObject& character) {
    const Mat4 worldToClip = camera.CurrentViewpoint().WorldToClip(camera.Aspect());
    float reach = 0.0f;
    for (const Vec3& point : FigureOutline(character, camera.Owner().Rotation())) {
        const Vec4 clip = worldToClip * Vec4(point, 1.0f);
        // Dividing by a negative w would mirror the point: x = 1 with w = -2 gives 0.5, which
        // would pass as inside the picture.
        if (clip.w <= 0.0f)
            return std::numeric_limits<float>::infinity();
        reach = std::max({reach, std::abs(clip.x / clip.w), std::abs(clip.y / clip.w)});
    }
    return reach;
}

} // namespace Game
