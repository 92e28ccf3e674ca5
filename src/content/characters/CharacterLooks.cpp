/*
 * Gives a body its visible parts: a figure that follows the rig's bones, an anchor for hats and
 * the holders of its particle effects, returned as references to objects under the body. The
 * meshes are built once for each complexion and shared, so changing a complexion only points the
 * renderer at another mesh.
 */
#include "content/characters/CharacterLooks.h"

#include "content/art/Materials.h"
#include "content/characters/CharacterMesh.h"
#include "content/characters/CharacterRig.h"
#include "content/effects/Effects.h"
#include "engine/core/Global.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using namespace Engine;

namespace {

/// One mesh for each complexion, shared by all bodies.
struct Figures {
    std::vector<std::shared_ptr<Mesh>> Meshes;

    Figures() {
        // Capturing by reference is fine even if the mesh is generated later, since `Complexions`
        // lives as long as the program.
        for (const CharacterMesh::Complexion& complexion : CharacterMesh::Complexions)
            Meshes.push_back(
                Mesh::Generated([&complexion](MeshBuilder& mesh) { CharacterMesh::AddFigure(mesh, complexion); }));
    }
};

} // namespace

CharacterLooks CharacterLooks::AddTo(SceneObject& body) {
    auto& figure = body.AddChild("Figure").Add<MeshRenderer>(nullptr, Materials::Lit(), true);
    SetComplexion(figure, 0);
    // The order must be that of `CharacterRig::Bones`, since the mesh refers to its bones by their
    // index there.
    for (int bone = 0; bone < std::ssize(CharacterRig::Bones); ++bone)
        figure.Bones.push_back(
            {body.FindDescendant(CharacterRig::Bones[bone].Name), CharacterMesh::RestPosition(bone)});

    SceneObject& head = *body.FindDescendant(CharacterRig::Head);
    SceneObject& hatAnchor = head.AddChild("HatAnchor", CharacterMesh::HeadOffset);
    // Matches the scale of the drawn head, so a hat modelled for radius 0.5 fits the 0.48 it has
    // on the body.
    hatAnchor.SetLocalScale(Vec3(CharacterMesh::HeadScale));

    SceneObject& runEffects = body.AddChild("RunEffects");
    return {.Figure = figure,
            .HatAnchor = hatAnchor,
            .SetEffects = body.AddChild("SetEffects"),
            .RunEffects = runEffects,
            .Sprint = Effects::AddDust(runEffects),
            .Fury = Effects::AddFury(runEffects),
            .Collision = Effects::AddKnockStars(head),
            .FullCharge = Effects::AddFullCharge(body)};
}

void CharacterLooks::SetComplexion(MeshRenderer& figure, int complexion) {
    const std::vector<std::shared_ptr<Mesh>>& meshes = Global<Figures>().Meshes;
    // With four meshes, 5 gives 1. The cast to unsigned keeps a negative number in range too: -1
    // gives 3.
    figure.Shape = meshes[static_cast<std::size_t>(complexion) % meshes.size()];
}

} // namespace Game
