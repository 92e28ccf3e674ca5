#include "content/stadiums/StadiumLooks.h"

#include "content/art/Materials.h"
#include "content/art/Paints.h"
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
    const auto add = [&](std::string name, Mesh::Recipe recipe, std::shared_ptr<Material> material) -> MeshRenderer& {
        return looks.AddChild(std::move(name))
            .Add<MeshRenderer>(Mesh::Generated(std::move(recipe)), std::move(material));
    };

    add(
        "Ground", [style](MeshBuilder& mesh) { AddGround(mesh, style); }, Materials::Flat());
    add("Boards", AddBoards, Materials::Flat(PaintBoards(style)));
    add(
        "Stands", [style](MeshBuilder& mesh) { AddStands(mesh, style); }, Materials::Flat(PaintCrowd(style)));
    add(
        "Clouds", [style](MeshBuilder& mesh) { AddClouds(mesh, style); }, Materials::Flat());
    if (style.Scenery)
        add("Scenery", style.Scenery, Materials::Lit());

    // Until a match brings its teams' colours.
    const auto addColors = [&](std::string name, const Color& tint) -> MeshRenderer& {
        MeshRenderer& renderer = add(std::move(name), AddTeamDecorations, Materials::Flat());
        renderer.Surface->Tint = tint;
        return renderer;
    };
    MeshRenderer& home = addColors("HomeColors", Paints::Blue);
    home.Owner().SetLocalRotation(Math::Euler(0.0f, 180.0f, 0.0f));
    return {home, addColors("AwayColors", Paints::Gold), Materials::Flat()};
}

std::shared_ptr<Material> StadiumLooks::MakeSky(const StadiumStyle& style) {
    return std::make_shared<Material>(Material{.Tint = style.SkyOverhead, .HorizonTint = style.SkyHorizon});
}

} // namespace Game
