/*
 * Models the character from simple shapes, in the rig's rest pose. Each part is built about its
 * own joint, then moved to where that joint rests and tied to the bone; `AddFigure` does this for
 * the whole body. Clothes are modelled in white and take their colours from the kit's texture,
 * while skin and hair come from the `Complexion`. The builder's level of detail decides how much
 * is added: without trimmings small parts are dropped, and some of the remaining ones grow to fill
 * the gaps. Shirt and shorts, and the head, can also be built alone by the same code.
 */
#include "content/characters/CharacterMesh.h"

#include "content/art/Paints.h"
#include "content/characters/CharacterRig.h"
#include "content/items/Kit.h"
#include "engine/render/MeshBuilder.h"

namespace Game::CharacterMesh {

using namespace Engine;

namespace {

namespace Rig = CharacterRig;
using Paints::White;

/// The bones of one side of the body.
struct Limbs {
    // Lets one function build both arms or both legs. `Outwards` is -1 on the left and 1 on the
    // right, and flips whatever differs between the sides.
    std::string_view UpperArm, LowerArm, Hand, UpperLeg, LowerLeg, Foot;
    float Outwards; ///< Along x.
};

constexpr std::array<Limbs, 2> Sides{{
    {Rig::LeftUpperArm, Rig::LeftLowerArm, Rig::LeftHand, Rig::LeftUpperLeg, Rig::LeftLowerLeg, Rig::LeftFoot, -1.0f},
    {Rig::RightUpperArm, Rig::RightLowerArm, Rig::RightHand, Rig::RightUpperLeg, Rig::RightLowerLeg, Rig::RightFoot,
     1.0f},
}};

/// Adds what `build` models about a bone's joint.
void OnBone(MeshBuilder& mesh, std::string_view bone, const std::function<void()>& build) {
    // The move comes after `build`, so shapes are modelled with the joint at the origin. The same
    // index places the group and binds it.
    mesh.Group(build).Move(RestPosition(BoneIndex(bone))).OnBone(BoneIndex(bone));
}

MeshShape InKit(MeshShape shape, Kit::Part part) {
    // Both corners are the same point of the texture, so the whole shape shows one flat swatch.
    return shape.Textured(Kit::SwatchUv(part), Kit::SwatchUv(part));
}

/// A point on the front of the modelled head, or that far above its surface.
Vec3 OnFace(float x, float y, float lift = 0.0f) {
    // Solves the sphere's equation for z: x = 0 and y = 0.3 on radius 0.5 give z = 0.4. The point
    // must lie within the radius as seen from the front, or the root has no real value.
    const float radius = ModelledHeadRadius + lift;
    return {x, y, std::sqrt(radius * radius - x * x - y * y)};
}

/// Lays a shape that was modelled facing +z onto the face.
MeshShape PutOnFace(MeshShape shape, float x, float y, float lift = 0.0f) {
    // Turns the shape about its own middle before moving it, so that it faces straight out from
    // the head. The lift changes only the depth; a negative one sinks the shape into the skin.
    return shape.Transform(glm::mat4_cast(Math::LookRotation(OnFace(x, y)))).Move(OnFace(x, y, lift));
}

void AddEyes(MeshBuilder& mesh) {
    if (mesh.Detail() == MeshDetail::Silhouette)
        return;
    // The eyes are built in a loop and not mirrored, so the glint sits on the same side in both.
    for (const float x : {-0.175f, 0.175f}) {
        const auto addEye = [&] {
            // Without trimmings the eye is 1.4 times as large, so that it still reads from afar.
            mesh.Ellipsoid({0.06f, 0.088f, 0.03f}, Paints::Ink).Scale(mesh.ShowsTrimmings() ? 1.0f : 1.4f);
            if (mesh.ShowsTrimmings())
                mesh.Ellipsoid({0.021f, 0.025f, 0.012f}, White).Move({0.016f, 0.034f, 0.024f}).Glowing();
        };
        PutOnFace(mesh.Group(addEye), x, -0.04f, -0.006f);
    }
}

void AddMouth(MeshBuilder& mesh) {
    if (mesh.ShowsTrimmings())
        mesh.Curve(OnFace(-0.125f, -0.215f), OnFace(0.0f, -0.335f, 0.012f), OnFace(0.125f, -0.215f), 0.019f, 0.019f,
                   Paints::Ink);
}

void AddFeatures(MeshBuilder& mesh, const Complexion& complexion) {
    // Three tenths of the way from skin to red. The nose goes halfway from the skin to this, so it
    // ends up about 15% red.
    const Color blush = Math::Lerp(complexion.Skin, Paints::Red, 0.3f);
    mesh.Curve(OnFace(0.12f, 0.1f), OnFace(0.18f, 0.135f, 0.004f), OnFace(0.245f, 0.09f), 0.016f, 0.013f,
               complexion.Hair)
        .Mirror();
    mesh.Ellipsoid({0.05f, 0.038f, 0.04f}, Math::Lerp(complexion.Skin, blush, 0.5f)).Move(OnFace(0.0f, -0.135f));
    PutOnFace(mesh.Ellipsoid({0.072f, 0.048f, 0.014f}, blush), 0.285f, -0.175f, -0.004f).Mirror();
    mesh.Ellipsoid({0.06f, 0.105f, 0.075f}, complexion.Skin).Move({0.49f, -0.08f, 0.0f}).Mirror();
}

/// The head without the parts of the face that move.
void AddSkull(MeshBuilder& mesh, const Complexion& complexion) {
    // Tipped back, the cap of hair frees the brow and covers the nape. It comes before the head, so that the half of
    // the head that it hides fails the depth test instead of being shaded and then painted over.
    if (mesh.Detail() != MeshDetail::Silhouette)
        mesh.Dome(ModelledHeadRadius + (mesh.ShowsTrimmings() ? 0.014f : 0.045f), complexion.Hair, 92.0f)
            .Rotate({-34.0f, 0.0f, 0.0f});
    mesh.Sphere(ModelledHeadRadius, complexion.Skin).Glowing(0.4f); // Full shade would read as stubble.
    if (mesh.ShowsTrimmings())
        AddFeatures(mesh, complexion);
}

void AddShirt(MeshBuilder& mesh) {
    constexpr float Neck = 0.54f;
    constexpr float Hem = -0.04f;
    constexpr Vec3 Flattened(1.0f, 1.0f, 0.78f);
    // Points of radius and height, from the hem up. Both ends reach radius 0, which closes the
    // shape. The distant profile keeps the outline with four points in place of nine.
    const std::vector<Vec2> close{{0.0f, Hem},    {0.305f, Hem},    {0.312f, 0.05f}, {0.305f, 0.2f}, {0.3f, 0.33f},
                                  {0.28f, 0.42f}, {0.235f, 0.485f}, {0.16f, 0.525f}, {0.0f, Neck}};
    const std::vector<Vec2> distant{{0.0f, Hem}, {0.315f, Hem}, {0.31f, 0.38f}, {0.16f, Neck}};
    mesh.Lathe(mesh.ShowsTrimmings() ? close : distant, White)
        .Textured([](const Vertex& vertex) {
            // Runs from 0 at the neck to 1 at the hem; a height of 0.25 gives 0.29 / 0.58 = 0.5.
            // Going by height puts the print at the same place on both profiles, however their
            // points are spaced.
            return Kit::ShirtUv({vertex.Uv.x, (Neck - vertex.Position.y) / (Neck - Hem)});
        })
        .Rotate({0.0f, -90.0f, 0.0f})
        .Scale(Flattened);
    if (mesh.ShowsTrimmings())
        InKit(mesh.Torus(0.17f, 0.04f, White), Kit::Part::Trim).Rotate({12.0f, 0.0f, 0.0f}).Move({0.0f, 0.49f, 0.01f});
}

void AddSleeve(MeshBuilder& mesh, float outwards) {
    const auto addSleeve = [&] {
        // From afar a single closed shape, slightly wider, replaces shoulder, tube and cuff.
        if (!mesh.ShowsTrimmings()) {
            InKit(mesh.Lathe({{0.125f, -0.17f}, {0.125f, 0.03f}, {0.0f, 0.11f}}, White), Kit::Part::Sleeves);
            return;
        }
        InKit(mesh.Dome(0.112f, White), Kit::Part::Sleeves);
        InKit(mesh.Lathe({{0.116f, -0.13f}, {0.112f, 0.0f}}, White), Kit::Part::Sleeves);
        InKit(mesh.Cylinder(0.119f, 0.119f, 0.04f, White), Kit::Part::Trim).Move({0.0f, -0.165f, 0.0f});
    };
    // The tilt swings the open end away from the body on either side, and the move tucks the
    // shoulder end inwards.
    mesh.Group(addSleeve).Rotate({0.0f, 0.0f, 8.0f * outwards}).Move({-0.025f * outwards, -0.005f, 0.0f});
}

void AddArm(MeshBuilder& mesh, const Limbs& limbs, const Color& skin) {
    OnBone(mesh, limbs.UpperArm, [&] {
        // Starts below the shoulder, which the sleeve covers. From afar the upper arm is left out.
        if (mesh.ShowsTrimmings())
            mesh.Capsule({0.0f, -0.1f, 0.0f}, {0.0f, -Rig::UpperArmLength, 0.0f}, 0.08f, 0.078f, skin);
    });
    OnBone(mesh, limbs.LowerArm, [&] {
        // Without trimmings there is no hand, so the arm widens to 0.115 at the wrist to stand in
        // for it.
        mesh.Capsule({}, {0.0f, -Rig::LowerArmLength, 0.0f}, 0.078f, mesh.ShowsTrimmings() ? 0.072f : 0.115f, skin);
    });
    OnBone(mesh, limbs.Hand, [&] {
        if (mesh.ShowsTrimmings()) {
            mesh.Ellipsoid({0.092f, 0.104f, 0.1f}, skin).Move({0.0f, -0.03f, 0.0f});
            // The thumb; `Outwards` is negated so that it points towards the body on both sides.
            mesh.Capsule({0.0f, 0.0f, 0.05f}, {-0.03f * limbs.Outwards, -0.03f, 0.1f}, 0.04f, 0.036f, skin);
        }
    });
}

void AddLeg(MeshBuilder& mesh, const Limbs& limbs, const Color& skin) {
    constexpr float SockTop = -0.06f;
    OnBone(mesh, limbs.UpperLeg, [&] {
        if (mesh.ShowsTrimmings())
            mesh.Capsule({0.0f, -0.1f, 0.0f}, {0.0f, -Rig::UpperLegLength, 0.0f}, 0.1f, 0.092f, skin);
    });
    OnBone(mesh, limbs.LowerLeg, [&] {
        // The strip of bare skin above the sock. From afar it reaches 0.1 above the knee, since
        // the upper leg is not drawn then.
        mesh.Lathe({{0.092f, SockTop}, {0.092f, mesh.ShowsTrimmings() ? 0.0f : 0.1f}}, skin);
        // `SockTop` is negative, so adding it shortens the sock: standing on the ankle, it ends
        // just at `SockTop`.
        InKit(mesh.Cylinder(0.086f, 0.098f, Rig::LowerLegLength + SockTop, White), Kit::Part::Socks)
            .Move({0.0f, -Rig::LowerLegLength, 0.0f});
        if (mesh.ShowsTrimmings())
            InKit(mesh.Torus(0.088f, 0.02f, White), Kit::Part::Trim).Move({0.0f, SockTop, 0.0f});
    });
    OnBone(mesh, limbs.Foot, [&] {
        InKit(mesh.RoundedBox({0.215f, 0.17f, 0.37f}, White), Kit::Part::Boots)
            .Move({0.0f, -0.012f, 0.06f})
            .Glossy(0.35f);
        if (mesh.ShowsTrimmings()) {
            // Placed from `AnkleHeight`, so the sole stays at the ground if the rig's ankle is
            // moved.
            mesh.RoundedBox({0.225f, 0.055f, 0.385f}, Paints::Paper).Move({0.0f, 0.027f - Rig::AnkleHeight, 0.06f});
            mesh.Capsule({-0.04f, 0.066f, 0.12f}, {0.04f, 0.066f, 0.12f}, 0.011f, 0.011f, White)
                .Repeat(2, {0.0f, -0.008f, 0.04f});
        }
    });
}

} // namespace

int BoneIndex(std::string_view bone) {
    // An unknown name gives the number of bones, one past the last index, so callers must pass a
    // name from the rig.
    return static_cast<int>(std::ranges::find(Rig::Bones, bone, &Rig::Bone::Name) - Rig::Bones.begin());
}

Vec3 RestPosition(int bone) {
    const Rig::Bone& joint = Rig::Bones[bone];
    // Adds up the offsets from the bone through its parents until one has no parent. Plain
    // addition is enough because no rotation enters into the rest pose here.
    return joint.Parent.empty() ? joint.RestPosition : joint.RestPosition + RestPosition(BoneIndex(joint.Parent));
}

void AddFigure(MeshBuilder& mesh, const Complexion& complexion) {
    // Eyes and mouth are placed from the head's joint like the skull, but tied to bones of their
    // own, so the face can move separately. Scaling comes before the move; otherwise `HeadOffset`
    // would be scaled as well.
    const auto onHead = [&](std::string_view bone, const std::function<void()>& build) {
        mesh.Group(build)
            .Scale(HeadScale)
            .Move(RestPosition(BoneIndex(Rig::Head)) + HeadOffset)
            .OnBone(BoneIndex(bone));
    };
    onHead(Rig::Head, [&] { AddSkull(mesh, complexion); });
    onHead(Rig::Eyes, [&] { AddEyes(mesh); });
    onHead(Rig::Mouth, [&] { AddMouth(mesh); });
    AddShirtAndShorts(mesh);
    for (const Limbs& limbs : Sides) {
        AddArm(mesh, limbs, complexion.Skin);
        AddLeg(mesh, limbs, complexion.Skin);
    }
}

void AddShirtAndShorts(MeshBuilder& mesh) {
    // Uses the same joints as the figure, so the clothes hang together as worn even with no body
    // inside.
    OnBone(mesh, Rig::Spine, [&] { AddShirt(mesh); });
    OnBone(mesh, Rig::Hips, [&] {
        InKit(mesh.Lathe({{0.0f, -0.11f}, {0.22f, -0.09f}, {0.292f, -0.02f}, {0.28f, 0.16f}, {0.0f, 0.2f}}, White),
              Kit::Part::Shorts)
            .Scale({1.0f, 1.0f, 0.72f});
    });
    for (const Limbs& limbs : Sides) {
        OnBone(mesh, limbs.UpperArm, [&] { AddSleeve(mesh, limbs.Outwards); });
        OnBone(mesh, limbs.UpperLeg, [&] {
            // Reaches from 0.17 below the hip joint to 0.03 above it, so the leg of the shorts
            // overlaps the part on the hips.
            InKit(mesh.Cylinder(0.142f, 0.148f, 0.2f, White), Kit::Part::Shorts)
                .Scale({1.0f, 1.0f, 1.15f})
                .Move({0.0f, -0.17f, 0.0f});
        });
    }
}

void AddHead(MeshBuilder& mesh, const Complexion& complexion) {
    // No scale, offset or bone is applied here, unlike in `AddFigure`: the head stays about the
    // origin at its modelled radius.
    AddSkull(mesh, complexion);
    AddEyes(mesh);
    AddMouth(mesh);
}

} // namespace Game::CharacterMesh
