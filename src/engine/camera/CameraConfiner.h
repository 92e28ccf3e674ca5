#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

class Camera;
class SceneObject;

/// The ground over which a camera is to stay, and the walls about it: beyond them something would stand between the
/// camera and what it shows.
struct CameraRoom {
    Rect Floor; ///< In x and z.
    /// A camera higher than the walls may stand back over the wall behind it, never further than its depth, as long as
    /// the lower edge of its picture still passes above the wall's front.
    float WallHeight = 0.0f;
    float WallDepth = 0.0f;
};

/// Slides a camera over the ground, never turning it, so that its subjects stay in the picture and, as far as they
/// let it, the camera stays over a room and the picture over an area of the ground.
struct CameraConfiner {
    /// The points in the world that bound the figure of `follow` as a camera turned to `view` sees it: the picture
    /// holds the figure while it holds them.
    using Outline = std::function<std::vector<Vec3>(const SceneObject& follow, Quat view)>;

    /// Kept in the picture with the follow target, whenever the two fit into it together.
    Ref<SceneObject> Also;
    /// The share of the picture's half-width and half-height kept free between a subject and the picture's edge: always
    /// about the follow target, and about `Also` where both fit so.
    float Margin = 0.1f;
    /// The share of the picture's half-height below its top edge that the follow target keeps out of, before `Also`
    /// is kept in the picture: far up the ground the follow target would be small there, so `Also` gives way first.
    float FollowHeadroom = 0.0f;
    /// What of the follow target is kept clear of the edges. None keeps its position.
    Outline FollowOutline;
    /// The ground that the picture is to show, in x and z at height 0. The point in the middle of the picture is kept
    /// as far inside it as the picture's lower half reaches from there. None lets the body alone place the camera.
    std::function<std::optional<Rect>()> Area;
    /// Where the camera itself is to stay. It gives way only to the follow target, and where it must, the camera stays
    /// as near it as the follow target lets it and shows nothing more. None lets the camera go anywhere.
    std::function<std::optional<CameraRoom>()> Room;
    /// Where the camera could not otherwise stay over its room with the follow target clear of the edges, it comes
    /// closer along its view, down to this height at most: a camera that frames from afar gives up distance first.
    /// None keeps its distance.
    std::optional<float> LowestHeight;

    /// How far to move the camera at `eye`, which sees through `camera` with a lens of `fieldOfView` degrees, to follow
    /// `follow` (if any) and `Also` within the area.
    Vec3 Slide(const SceneObject& eye, const Camera& camera, float fieldOfView, const SceneObject* follow) const;
};

} // namespace Engine
