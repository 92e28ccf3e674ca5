#include "content/cameras/FigureInPicture.h"

#include "content/characters/CharacterRig.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <limits>

namespace Game {

using namespace Engine;

float FigureReachInPicture(const Camera& camera, const SceneObject& character) {
    const Mat4 worldToClip = camera.CurrentViewpoint().WorldToClip(camera.Aspect());
    const float scale = character.WorldScale().y;
    // The cameras never roll, so the points of the upright cylinder about the figure nearest the edges are those
    // across the picture and along the ground.
    const Vec3 along = Math::Normalized(Math::Flat(camera.Owner().Forward()));
    const Vec3 across = Math::Normalized(Math::Flat(camera.Owner().Right()));
    float reach = 0.0f;
    for (const float height : {0.0f, CharacterRig::Height * scale}) {
        for (const Vec3& side : {along, -along, across, -across}) {
            const Vec3 point = character.Position() + Math::Up * height + side * (CharacterRig::FigureRadius * scale);
            const Vec4 clip = worldToClip * Vec4(point, 1.0f);
            if (clip.w <= 0.0f)
                return std::numeric_limits<float>::infinity();
            reach = std::max({reach, std::abs(clip.x / clip.w), std::abs(clip.y / clip.w)});
        }
    }
    return reach;
}

} // namespace Game
