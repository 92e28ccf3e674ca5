/*
 * Turns a stadium's style into what is drawn beneath the pitch. Pieces pairs generated shapes with
 * materials, and AddTo hangs them as children of one object, adding the two halves' decorations
 * last. The result refers to renderers that live in the scene, so it must not be used once they
 * are gone.
 */
#include "content/stadiums/StadiumLooks.h"

#include "content/art/Materials.h"
#include "content/art/Paints.h"
#include "content/stadiums/OccluderFade.h"
#include "content/stadiums/StadiumParts.h"
#include "content/stadiums/StadiumStyle.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using namespace Engine;
using namespace StadiumParts;

StadiumLooks StadiumLooks::AddTo(SceneObject& pitch, const StadiumStyle& style) {
    SceneObject& looks = pitch.AddChild("Looks");
    for (const Piece& piece : Pieces(style)) {
        SceneObject& part = looks.AddChild(piece.Name);
        part.Add<MeshRenderer>(piece.Shape, piece.Surface);
        part.Add<StadiumPiece>().Kind = piece.Kind;
        // The fader requires a MeshRenderer on its object and starts from that renderer's surface,
        // so it is added after the renderer.
        if (piece.Fades)
            part.Add<OccluderFade>();
    }

    // Until a match brings its teams' colours.
    const auto addColors = [&](std::string name, const Color& tint) -> MeshRenderer& {
        SceneObject& part = looks.AddChild(std::move(name));
        part.Add<StadiumPiece>().Kind = StadiumPiece::Kinds::Decorations;
        auto& renderer = part.Add<MeshRenderer>(Mesh::Generated(AddTeamDecorations), Materials::Flat());
        renderer.Surface->Tint = tint;
        return renderer;
    };
    MeshRenderer& home = addColors("HomeColors", Paints::Blue);
    // Both halves use the same decoration shape; the half turn takes it from (x, z) to (-x, -z).
    home.Owner().SetLocalRotation(Math::Euler(0.0f, 180.0f, 0.0f));
    return {home, addColors("AwayColors", Paints::Gold), Materials::Flat()};
}

std::vector<StadiumLooks::Piece> StadiumLooks::Pieces(const StadiumStyle& style) {
    // The closure holds its own copy of the style, so it does not depend on the caller's
    // reference.
    const auto styled = [&](void (*add)(MeshBuilder&, const StadiumStyle&)) {
        return Mesh::Generated([add, style](MeshBuilder& mesh) { add(mesh, style); });
    };
    using enum StadiumPiece::Kinds;
    std::vector<Piece> pieces{{"Ground", Ground, styled(AddGround), Materials::Flat()}};
    // The runs share this material, but each has its own shape and renderer and can fade alone:
    // its OccluderFade swaps in a copy and leaves the shared one as it was.
    const std::shared_ptr<Material> boards = Materials::Flat(PaintBoards(style));
    for (int run = 0; run < BoardRuns; ++run)
        pieces.push_back(
            {"Boards", Boards, Mesh::Generated([run](MeshBuilder& mesh) { AddBoards(mesh, run); }), boards, true});
    pieces.push_back({"Stands", Stands, styled(AddStands), Materials::Flat(PaintCrowd(style))});
    pieces.push_back({"Clouds", Clouds, styled(AddClouds), Materials::Flat()});
    if (style.Scenery)
        pieces.push_back({"Scenery", Scenery, Mesh::Generated(style.Scenery), Materials::Lit()});
    return pieces;
}

std::shared_ptr<Material> StadiumLooks::MakeSky(const StadiumStyle& style) {
    return std::make_shared<Material>(Material{.Tint = style.SkyOverhead, .HorizonTint = style.SkyHorizon});
}

} // namespace Game
