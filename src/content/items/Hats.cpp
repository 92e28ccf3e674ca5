#include "content/items/Hats.h"

#include "content/art/Named.h"
#include "content/art/Paints.h"
#include "engine/render/MeshBuilder.h"

namespace Game {

using namespace Engine;
using namespace Paints;

namespace {

/// Tips what `build` models back on the head, so that the face shows under it.
void TippedBack(MeshBuilder& mesh, float degrees, const std::function<void()>& build) {
    mesh.Group(build).Rotate({-degrees, 0.0f, 0.0f});
}

/// A flat ring that a crown of `innerRadius` stands in, at that height.
MeshShape Brim(MeshBuilder& mesh, float innerRadius, float radius, float height, const Color& color) {
    const float middle = (innerRadius + radius) / 2.0f;
    return mesh
        .Lathe({{innerRadius, -0.02f},
                {middle, -0.02f},
                {radius, -0.02f},
                {radius, 0.025f},
                {middle, 0.025f},
                {innerRadius, 0.025f}},
               color)
        .Move({0.0f, height, 0.0f});
}

/// A ribbon around a crown, between two heights.
MeshShape Band(MeshBuilder& mesh, Vec2 bottom, Vec2 top, const Color& color) {
    return mesh.Lathe({{bottom.x - 0.04f, bottom.y}, bottom, top, {top.x - 0.04f, top.y}}, color);
}

void Headband(MeshBuilder& mesh) {
    TippedBack(mesh, 16.0f, [&] {
        Band(mesh, {0.545f, 0.07f}, {0.5f, 0.24f}, Red);
        mesh.Star(0.075f, 0.04f, White).Rotate({-15.0f, 0.0f, 0.0f}).Move({0.0f, 0.155f, 0.52f});
        mesh.Curve({0.0f, 0.15f, -0.53f}, {0.12f, 0.2f, -0.72f}, {0.2f, -0.02f, -0.76f}, 0.055f, 0.035f, Red).Mirror();
    });
}

void Cap(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        mesh.Dome(0.545f, Blue).Scale({1.0f, 0.92f, 1.0f}).Move({0.0f, 0.09f, 0.0f});
        mesh.Ellipsoid({0.42f, 0.04f, 0.42f}, Darker(Blue, 0.35f))
            .Warp([](Vec3 point) { return point - Vec3(0.0f, 0.35f * point.x * point.x, 0.0f); })
            .Move({0.0f, 0.135f, 0.43f});
        mesh.Sphere(0.055f, White).Move({0.0f, 0.595f, 0.0f});
        mesh.Star(0.115f, 0.05f, White).Rotate({-32.0f, 0.0f, 0.0f}).Move({0.0f, 0.345f, 0.462f});
    });
}

void Beanie(MeshBuilder& mesh) {
    TippedBack(mesh, 18.0f, [&] {
        mesh.Dome(0.54f, Red).Scale({1.0f, 1.05f, 1.0f}).Move({0.0f, 0.13f, 0.0f});
        mesh.Torus(0.5f, 0.07f, Paper).Scale({1.0f, 1.6f, 1.0f}).Move({0.0f, 0.15f, 0.0f});
        mesh.Sphere(0.15f, Paper).Move({0.0f, 0.79f, 0.0f});
    });
}

void PartyHat(MeshBuilder& mesh) {
    constexpr int Stripes = 5;
    const auto outline = [](int stripe) {
        return Math::Lerp(Vec2(0.36f, 0.38f), Vec2(0.0f, 1.2f), static_cast<float>(stripe) / Stripes);
    };
    mesh.Group([&] {
            for (int stripe = 0; stripe < Stripes; ++stripe)
                mesh.Lathe({outline(stripe), outline(stripe + 1)}, stripe % 2 == 0 ? Purple : Gold);
            mesh.Torus(0.35f, 0.055f, Pink).Move({0.0f, 0.39f, 0.0f});
            mesh.Sphere(0.1f, Pink).Move({0.0f, 1.2f, 0.0f});
        })
        .Rotate({-8.0f, 0.0f, 12.0f});
}

void CowboyHat(MeshBuilder& mesh) {
    TippedBack(mesh, 16.0f, [&] {
        Brim(mesh, 0.42f, 0.86f, 0.17f, Tan).Warp([](Vec3 point) {
            return point + Vec3(0.0f, 0.5f * std::pow(point.x, 4.0f), 0.0f);
        });
        mesh.Lathe({{0.51f, 0.17f}, {0.46f, 0.45f}, {0.4f, 0.66f}, {0.33f, 0.73f}, {0.22f, 0.73f}, {0.0f, 0.63f}}, Tan);
        Band(mesh, {0.52f, 0.19f}, {0.5f, 0.32f}, Brown);
        mesh.Star(0.09f, 0.04f, Gold).Move({0.0f, 0.27f, 0.52f}).Glossy();
    });
}

void BucketHat(MeshBuilder& mesh) {
    TippedBack(mesh, 17.0f, [&] {
        mesh.Lathe({{0.5f, 0.18f}, {0.72f, 0.06f}, {0.73f, 0.09f}, {0.52f, 0.24f}}, Gold);
        mesh.Lathe({{0.52f, 0.22f}, {0.45f, 0.52f}, {0.4f, 0.58f}, {0.0f, 0.61f}}, Gold);
        Band(mesh, {0.53f, 0.24f}, {0.508f, 0.34f}, Teal);
    });
}

void Crown(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        mesh.Dome(0.43f, Darker(Red, 0.12f)).Move({0.0f, 0.3f, 0.0f});
        Band(mesh, {0.48f, 0.24f}, {0.51f, 0.5f}, Gold).Glossy();
        mesh.Torus(0.48f, 0.06f, Paper).Move({0.0f, 0.25f, 0.0f});
        mesh.Group([&] {
                mesh.Prism({{-0.2f, 0.0f}, {0.0f, 0.34f}, {0.2f, 0.0f}}, 0.05f, Gold)
                    .Rotate({10.0f, 0.0f, 0.0f})
                    .Move({0.0f, 0.48f, 0.455f})
                    .Glossy();
                mesh.Sphere(0.055f, Gold).Move({0.0f, 0.83f, 0.515f}).Glossy();
                mesh.Ellipsoid({0.055f, 0.065f, 0.03f}, Red).Move({0.0f, 0.41f, 0.5f}).Glossy();
            })
            .Around(7);
    });
}

void WizardHat(MeshBuilder& mesh) {
    const auto droop = [](Vec3 point) {
        return point + Vec3(-0.45f, -0.12f, -0.25f) * std::pow(std::max(point.y - 0.5f, 0.0f), 2.0f);
    };
    TippedBack(mesh, 15.0f, [&] {
        Brim(mesh, 0.42f, 0.85f, 0.18f, Darker(Purple, 0.2f));
        mesh.Lathe({{0.51f, 0.18f}, {0.41f, 0.45f}, {0.3f, 0.7f}, {0.2f, 0.92f}, {0.11f, 1.14f}, {0.0f, 1.4f}}, Purple)
            .Warp(droop);
        Band(mesh, {0.52f, 0.2f}, {0.475f, 0.33f}, Gold).Glossy();
        if (mesh.Detail() != MeshDetail::Silhouette)
            mesh.Star(0.1f, 0.05f, Gold)
                .Rotate({-23.0f, 0.0f, 0.0f})
                .Move({0.0f, 0.54f, 0.365f})
                .Around(4)
                .Glowing(0.6f);
        mesh.Star(0.13f, 0.06f, Gold).Move(droop({0.0f, 1.42f, 0.0f})).Glowing(0.6f);
    });
}

void TopHat(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] {
        Brim(mesh, 0.38f, 0.68f, 0.26f, Charcoal).Warp([](Vec3 point) {
            return point + Vec3(0.0f, 0.18f * point.x * point.x, 0.0f);
        });
        mesh.Cylinder(0.44f, 0.48f, 0.72f, Charcoal).Move({0.0f, 0.26f, 0.0f}).Glossy(0.4f);
        Band(mesh, {0.46f, 0.29f}, {0.468f, 0.45f}, Red);
    });
}

void VikingHelmet(MeshBuilder& mesh) {
    TippedBack(mesh, 13.0f, [&] {
        mesh.Dome(0.54f, Steel).Move({0.0f, 0.11f, 0.0f}).Glossy();
        Band(mesh, {0.565f, 0.08f}, {0.555f, 0.23f}, Tan);
        if (mesh.ShowsTrimmings())
            mesh.Sphere(0.032f, Gold).Move({0.0f, 0.155f, 0.56f}).Around(12).Glossy();
        mesh.Cone(0.07f, 0.14f, Tan).Move({0.0f, 0.63f, 0.0f});
        mesh.Curve({0.45f, 0.36f, 0.0f}, {0.88f, 0.42f, 0.03f}, {0.76f, 0.92f, 0.08f}, 0.14f, 0.02f, Cream).Mirror();
    });
}

void ChefHat(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        mesh.Cylinder(0.51f, 0.46f, 0.42f, Paper).Move({0.0f, 0.18f, 0.0f});
        mesh.Sphere(0.27f, White).Move({0.0f, 0.74f, 0.33f}).Around(6);
        mesh.Sphere(0.34f, White).Move({0.0f, 0.8f, 0.0f});
    });
}

void PirateHat(MeshBuilder& mesh) {
    const std::vector<Vec2> outline{{-0.82f, 0.0f}, {-0.74f, 0.2f}, {-0.5f, 0.27f}, {-0.36f, 0.48f},
                                    {-0.15f, 0.6f}, {0.15f, 0.6f},  {0.36f, 0.48f}, {0.5f, 0.27f},
                                    {0.74f, 0.2f},  {0.82f, 0.0f},  {0.3f, 0.0f},   {-0.3f, 0.0f}};
    const auto addFlap = [&] {
        mesh.Prism(outline, 0.05f, Gold).Scale({1.04f, 1.08f, 1.0f});
        mesh.Prism(outline, 0.09f, Charcoal);
        mesh.Ellipsoid({0.12f, 0.11f, 0.035f}, White).Move({0.0f, 0.36f, 0.05f});
        mesh.Sphere(0.03f, Charcoal).Move({0.048f, 0.36f, 0.068f}).Mirror();
        mesh.Capsule({-0.17f, 0.1f, 0.05f}, {0.17f, 0.24f, 0.05f}, 0.025f, 0.025f, White).Mirror();
    };
    TippedBack(mesh, 14.0f, [&] {
        mesh.Dome(0.54f, Red).Move({0.0f, 0.08f, 0.0f});
        mesh.Group(addFlap)
            .Warp([](Vec3 point) { return point - Vec3(0.0f, 0.0f, 0.72f * point.x * point.x + 0.25f * point.y); })
            .Move({0.0f, 0.18f, 0.57f})
            .Around(2);
    });
}

constexpr Named<HatRecipe> Hats[] = {
    {"headband", Headband}, {"cap", Cap},          {"beanie", Beanie},    {"party", PartyHat}, {"cowboy", CowboyHat},
    {"bucket", BucketHat},  {"crown", Crown},      {"wizard", WizardHat}, {"top-hat", TopHat}, {"viking", VikingHelmet},
    {"chef", ChefHat},      {"pirate", PirateHat},
};

} // namespace

HatRecipe FindHat(std::string_view name) {
    return FindNamed(Hats, name, "hat");
}

} // namespace Game
