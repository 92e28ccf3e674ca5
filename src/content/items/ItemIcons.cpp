/*
 * Builds sprites whose render textures run a callback that queues meshes and sets the camera.
 * Hats, uniforms, balls and outfits go through StillLife, which runs the arranging function first
 * and then lets Frame fit the camera to what was queued. The stadium skips that and sets a fixed
 * viewpoint. The callbacks hold copies of their arguments, so they don't depend on the caller's
 * objects staying alive.
 */
#include "content/items/ItemIcons.h"

#include "content/art/Materials.h"
#include "content/ball/BallLooks.h"
#include "content/characters/CharacterMesh.h"
#include "content/characters/CharacterRig.h"
#include "content/stadiums/GoalLooks.h"
#include "content/stadiums/StadiumLooks.h"
#include "content/stadiums/StadiumStyle.h"
#include "engine/core/Bounds.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Viewpoint.h"

namespace Game::ItemIcons {

using namespace Engine;

namespace {

constexpr int IconSize = 256;
constexpr int OutfitSize = 512;

/// Places the camera, turned as given, so that all that is queued just fits the picture.
void Frame(const RenderQueue& queue, Viewpoint& viewpoint, Quat rotation) {
    constexpr float FieldOfView = 14.0f;
    constexpr float Margin = 1.1f;
    // Starts inside out so that the first vertex sets both corners; at least one vertex must be
    // queued for the result to mean anything.
    Bounds seen{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const RenderQueue::MeshItem& item : queue.Meshes()) {
        // Undoing the camera's rotation puts the vertices in its own axes, where x and y run along
        // the picture's sides. Only ToWorld is applied, not Bones, so a posed mesh is measured at
        // rest.
        for (const Vertex& vertex : item.Shape->At(MeshDetail::Close).Vertices)
            seen.Include(glm::conjugate(rotation) * Vec3(item.ToWorld * Vec4(vertex.Position, 1.0f)));
    }
    // An extent of 0.5 gives 1.1 * 0.5 / tan(7°), about 4.5. Depth plays no part in the distance.
    const float distance =
        Margin * std::max(seen.Extents().x, seen.Extents().y) / std::tan(FieldOfView * Math::DegToRad / 2.0f);
    viewpoint.Position = rotation * (seen.Center() - Math::Forward * distance);
    viewpoint.Rotation = rotation;
    viewpoint.FieldOfView = FieldOfView;
    // Turns with the camera, so that the light comes from the same side of the picture whatever
    // the yaw.
    viewpoint.SunDirection = rotation * Vec3(0.45f, -0.62f, 0.64f);
}

/// What `arrange` queues, seen from the front and a little from above and from the side.
std::shared_ptr<Sprite> StillLife(int size, float yaw, std::function<void(RenderQueue&)> arrange) {
    const auto subject = [yaw, arrange = std::move(arrange)](RenderQueue& queue, Viewpoint& viewpoint) {
        arrange(queue);
        Frame(queue, viewpoint, Math::Euler(8.0f, 180.0f + yaw, 0.0f));
    };
    return Sprite::Of(std::make_shared<RenderTexture>(size, size, subject));
}

} // namespace

std::shared_ptr<Sprite> OfHat(const std::shared_ptr<Mesh>& hat) {
    return StillLife(IconSize, 24.0f, [hat](RenderQueue& queue) {
        queue.Add(
            {Mesh::Generated([](MeshBuilder& mesh) { CharacterMesh::AddHead(mesh, CharacterMesh::Complexions[0]); }),
             Materials::Lit()});
        // Hats are modelled on a head at the origin, so neither mesh needs a transform here.
        queue.Add({hat, Materials::Lit()});
    });
}

std::shared_ptr<Sprite> OfUniform(const std::shared_ptr<Material>& uniform) {
    return StillLife(IconSize, 0.0f, [uniform](RenderQueue& queue) {
        // With its sleeves held out a shirt has the outline that everyone knows.
        constexpr float SleeveLift = 38.0f;
        RenderQueue::MeshItem kit{Mesh::Generated(CharacterMesh::AddShirtAndShorts), uniform};
        // Matrices are pushed in bone order, one for each bone; a lift of zero leaves the bone at
        // rest.
        for (int bone = 0; bone < std::ssize(CharacterRig::Bones); ++bone) {
            const std::string_view name = CharacterRig::Bones[bone].Name;
            const float lift = name == CharacterRig::RightUpperArm  ? SleeveLift
                               : name == CharacterRig::LeftUpperArm ? -SleeveLift
                                                                    : 0.0f;
            const Vec3 joint = CharacterMesh::RestPosition(bone);
            // Read from the right: moves the joint to the origin, turns, and moves it back, so the
            // sleeve swings about its own joint.
            kit.Bones.push_back(
                glm::translate(glm::translate(Mat4(), joint) * glm::mat4_cast(Math::Euler(0.0f, 0.0f, lift)), -joint));
        }
        // Frame doesn't see the lifted sleeves, so the extra width also has to enter its
        // measurement through ToWorld.
        kit.ToWorld = glm::scale(Mat4(), Vec3(1.15f, 1.0f, 1.0f)); // Makes room for the sleeves.
        queue.Add(std::move(kit));
    });
}

std::shared_ptr<Sprite> OfBall(const BallLooks& ball) {
    // With StillLife's own 180 degrees this makes a full turn, so the ball is seen from the side
    // opposite to a hat's front.
    return StillLife(IconSize, 180.0f, [ball](RenderQueue& queue) { queue.Add({ball.Shape, ball.Surface}); });
}

std::shared_ptr<Sprite> OfOutfit(const std::shared_ptr<Mesh>& hat, const std::shared_ptr<Material>& uniform,
                                 const BallLooks& ball) {
    return StillLife(OutfitSize, 14.0f, [=](RenderQueue& queue) {
        const Vec3 head =
            CharacterMesh::RestPosition(CharacterMesh::BoneIndex(CharacterRig::Head)) + CharacterMesh::HeadOffset;
        queue.Add(
            {Mesh::Generated([](MeshBuilder& mesh) { CharacterMesh::AddFigure(mesh, CharacterMesh::Complexions[0]); }),
             uniform});
        // The hat is scaled about the origin first and moved to the figure's head afterwards; the
        // other order would scale the offset too.
        queue.Add({hat, Materials::Lit(), glm::scale(glm::translate(Mat4(), head), Vec3(CharacterMesh::HeadScale))});
        // Raising the ball by its radius rests it on y = 0.
        queue.Add({ball.Shape, ball.Surface, glm::translate(Mat4(), Vec3(-0.68f, BallLooks::Radius, 0.45f))});
    });
}

std::shared_ptr<Sprite> OfStadium(const StadiumStyle& style) {
    const auto subject = [style](RenderQueue& queue, Viewpoint& viewpoint) {
        for (const StadiumLooks::Piece& piece : StadiumLooks::Pieces(style))
            queue.Add({piece.Shape, piece.Surface});
        GoalLooks::QueueAwayGoal(queue);
        // Assigns the whole viewpoint, so members not named here take their defaults, the sun's
        // direction included.
        viewpoint = {.Position = {-9.0f, 8.0f, 8.0f},
                     .Rotation = Math::Euler(6.0f, 17.0f, 0.0f),
                     .FieldOfView = 50.0f,
                     .Sky = StadiumLooks::MakeSky(style)};
    };
    return Sprite::Of(std::make_shared<RenderTexture>(IconSize, IconSize, subject));
}

} // namespace Game::ItemIcons
