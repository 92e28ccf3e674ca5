/*
 * Models hats out of coloured primitives, one function per hat, and finds them by name. A recipe
 * adds shapes to the `MeshBuilder` it is given and chains calls that place, bend or copy them. In
 * these models y is up, positive z is the side of the face and x runs sideways, around a head
 * centred near the origin. The order of the chained calls matters: a `Rotate` before `Move` turns
 * a part in place, and one after it swings the part around the origin. `FindHat` looks the recipe
 * up in the table at the end, and the caller runs it to get a mesh.
 */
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
    // Turns the finished group as a whole about the origin, so the recipes can place their parts
    // as if the hat sat level. Parts added outside `build` keep their place.
    mesh.Group(build).Rotate({-degrees, 0.0f, 0.0f});
}

/// A flat ring that a crown of `innerRadius` stands in, at that height.
MeshShape Brim(MeshBuilder& mesh, float innerRadius, float radius, float height, const Color& color) {
    // The extra points halfway give a later `Warp` something to bend between the edges; for the
    // cowboy hat they lie at (0.42 + 0.86) / 2 = 0.64. The profile runs out along the underside
    // and back along the top, and stays open at the inner edge, where the crown stands.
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
    // The first and last points lie 0.04 further in, so the ribbon's edges turn into the crown
    // instead of ending as a bare sheet. A bottom radius of 0.545 starts at 0.505.
    return mesh.Lathe({{bottom.x - 0.04f, bottom.y}, bottom, top, {top.x - 0.04f, top.y}}, color);
}

void Headband(MeshBuilder& mesh) {
    TippedBack(mesh, 16.0f, [&] {
        Band(mesh, {0.545f, 0.07f}, {0.5f, 0.24f}, Red);
        // Halfway up the band, at y 0.155, its radius is about 0.52, so this z seats the star on
        // the cloth.
        mesh.Star(0.075f, 0.04f, White).Rotate({-15.0f, 0.0f, 0.0f}).Move({0.0f, 0.155f, 0.52f});
        // One tail of the knot, tapering from 0.055 to 0.035; `Mirror` adds the other on the far
        // side of x = 0.
        mesh.Curve({0.0f, 0.15f, -0.53f}, {0.12f, 0.2f, -0.72f}, {0.2f, -0.02f, -0.76f}, 0.055f, 0.035f, Red).Mirror();
    });
}

void Cap(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        // The flattened dome tops out at 0.09 + 0.545 × 0.92 = 0.59, which is where the button
        // below sits. Changing the scale or the height means moving the button too.
        mesh.Dome(0.545f, Blue).Scale({1.0f, 0.92f, 1.0f}).Move({0.0f, 0.09f, 0.0f});
        // The peak is a thin disc pushed forward, half of it hidden in the dome. The warp lowers
        // it with the square of x: nothing in the middle, about 0.06 at x = 0.42, so it curves
        // around the forehead.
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
        // The dome's top is at 0.13 + 0.54 × 1.05 = 0.70 and the bobble reaches down to 0.64, so
        // it is sunk in and leaves no gap.
        mesh.Sphere(0.15f, Paper).Move({0.0f, 0.79f, 0.0f});
    });
}

void PartyHat(MeshBuilder& mesh) {
    constexpr int Stripes = 5;
    const auto outline = [](int stripe) {
        // Walks down the side of a cone from the rim at 0 to the tip at `Stripes`. The cast keeps
        // the division from being an integer one, which would give 0 for each step but the last.
        // Step 1 lies at radius 0.288 and height 0.544.
        return Math::Lerp(Vec2(0.36f, 0.38f), Vec2(0.0f, 1.2f), static_cast<float>(stripe) / Stripes);
    };
    // Grouped so that stripes, rim and bobble tilt together. The roll of 12 degrees sets the hat
    // askew as well as back.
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
        // The fourth power leaves the brim nearly flat in the middle and curls up its sides: about
        // 0.02 at x = 0.43, but 0.27 at the edge of 0.86. Being even, it lifts left and right
        // alike.
        Brim(mesh, 0.42f, 0.86f, 0.17f, Tan).Warp([](Vec3 point) {
            return point + Vec3(0.0f, 0.5f * std::pow(point.x, 4.0f), 0.0f);
        });
        // The profile rises to 0.73 and falls to 0.63 on the axis, which presses a dent into the
        // top of the crown.
        mesh.Lathe({{0.51f, 0.17f}, {0.46f, 0.45f}, {0.4f, 0.66f}, {0.33f, 0.73f}, {0.22f, 0.73f}, {0.0f, 0.63f}}, Tan);
        Band(mesh, {0.52f, 0.19f}, {0.5f, 0.32f}, Brown);
        mesh.Star(0.09f, 0.04f, Gold).Move({0.0f, 0.27f, 0.52f}).Glossy();
    });
}

void BucketHat(MeshBuilder& mesh) {
    TippedBack(mesh, 17.0f, [&] {
        // The brim slopes down from 0.18 at the crown to 0.06 at its outer edge, then returns
        // along the top to give it thickness.
        mesh.Lathe({{0.5f, 0.18f}, {0.72f, 0.06f}, {0.73f, 0.09f}, {0.52f, 0.24f}}, Gold);
        mesh.Lathe({{0.52f, 0.22f}, {0.45f, 0.52f}, {0.4f, 0.58f}, {0.0f, 0.61f}}, Gold);
        // The crown is about 0.515 wide at 0.24 and 0.49 at 0.34, so the ribbon stays some 0.015
        // outside it. Both have to change together.
        Band(mesh, {0.53f, 0.24f}, {0.508f, 0.34f}, Teal);
    });
}

void Crown(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        mesh.Dome(0.43f, Darker(Red, 0.12f)).Move({0.0f, 0.3f, 0.0f});
        Band(mesh, {0.48f, 0.24f}, {0.51f, 0.5f}, Gold).Glossy();
        mesh.Torus(0.48f, 0.06f, Paper).Move({0.0f, 0.25f, 0.0f});
        // One point with its ball and jewel is modelled at the front, and `Around` repeats the
        // whole group evenly about the vertical axis.
        mesh.Group([&] {
                mesh.Prism({{-0.2f, 0.0f}, {0.0f, 0.34f}, {0.2f, 0.0f}}, 0.05f, Gold)
                    .Rotate({10.0f, 0.0f, 0.0f})
                    .Move({0.0f, 0.48f, 0.455f})
                    .Glossy();
                // The point is 0.34 long and leans out by 10 degrees from y 0.48 and z 0.455, so
                // its tip ends near y 0.815 and z 0.514. The ball has to follow if the point
                // changes.
                mesh.Sphere(0.055f, Gold).Move({0.0f, 0.83f, 0.515f}).Glossy();
                mesh.Ellipsoid({0.055f, 0.065f, 0.03f}, Red).Move({0.0f, 0.41f, 0.5f}).Glossy();
            })
            .Around(7);
    });
}

void WizardHat(MeshBuilder& mesh) {
    // Bends the hat above 0.5 sideways, down and back, growing with the square of the height. At
    // 1.4 the shift is 0.81 times the vector, about -0.36 in x. The `max` leaves the lower part
    // alone; without it the square would bend points below 0.5 too.
    const auto droop = [](Vec3 point) {
        return point + Vec3(-0.45f, -0.12f, -0.25f) * std::pow(std::max(point.y - 0.5f, 0.0f), 2.0f);
    };
    TippedBack(mesh, 15.0f, [&] {
        Brim(mesh, 0.42f, 0.85f, 0.18f, Darker(Purple, 0.2f));
        mesh.Lathe({{0.51f, 0.18f}, {0.41f, 0.45f}, {0.3f, 0.7f}, {0.2f, 0.92f}, {0.11f, 1.14f}, {0.0f, 1.4f}}, Purple)
            .Warp(droop);
        Band(mesh, {0.52f, 0.2f}, {0.475f, 0.33f}, Gold).Glossy();
        // The stars on the cone are left out of the silhouette mesh, while the one at the tip
        // stays, since it shows in the outline.
        if (mesh.Detail() != MeshDetail::Silhouette)
            mesh.Star(0.1f, 0.05f, Gold)
                .Rotate({-23.0f, 0.0f, 0.0f})
                .Move({0.0f, 0.54f, 0.365f})
                .Around(4)
                .Glowing(0.6f);
        // The star's position goes through the same `droop` as the cone, so it stays on the bent
        // tip. Height 1.42 ends near (-0.38, 1.32, -0.21).
        mesh.Star(0.13f, 0.06f, Gold).Move(droop({0.0f, 1.42f, 0.0f})).Glowing(0.6f);
    });
}

void TopHat(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] {
        Brim(mesh, 0.38f, 0.68f, 0.26f, Charcoal).Warp([](Vec3 point) {
            return point + Vec3(0.0f, 0.18f * point.x * point.x, 0.0f);
        });
        mesh.Cylinder(0.44f, 0.48f, 0.72f, Charcoal).Move({0.0f, 0.26f, 0.0f}).Glossy(0.4f);
        // The crown widens from 0.44 at its foot to 0.48 at the top, so the ribbon widens upwards
        // with it and keeps about 0.018 clear of it.
        Band(mesh, {0.46f, 0.29f}, {0.468f, 0.45f}, Red);
    });
}

void VikingHelmet(MeshBuilder& mesh) {
    TippedBack(mesh, 13.0f, [&] {
        mesh.Dome(0.54f, Steel).Move({0.0f, 0.11f, 0.0f}).Glossy();
        Band(mesh, {0.565f, 0.08f}, {0.555f, 0.23f}, Tan);
        // The ring of rivets is small detail, so it is added only when the builder shows
        // trimmings.
        if (mesh.ShowsTrimmings())
            mesh.Sphere(0.032f, Gold).Move({0.0f, 0.155f, 0.56f}).Around(12).Glossy();
        mesh.Cone(0.07f, 0.14f, Tan).Move({0.0f, 0.63f, 0.0f});
        // The horn starts at x 0.45, inside the dome, so its open root is hidden, and tapers from
        // 0.14 to 0.02.
        mesh.Curve({0.45f, 0.36f, 0.0f}, {0.88f, 0.42f, 0.03f}, {0.76f, 0.92f, 0.08f}, 0.14f, 0.02f, Cream).Mirror();
    });
}

void ChefHat(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        mesh.Cylinder(0.51f, 0.46f, 0.42f, Paper).Move({0.0f, 0.18f, 0.0f});
        // Six puffs on a circle of radius 0.33 have centres 0.33 apart. With a radius of 0.27 each
        // they overlap into one cloud, and the larger sphere below fills the middle.
        mesh.Sphere(0.27f, White).Move({0.0f, 0.74f, 0.33f}).Around(6);
        mesh.Sphere(0.34f, White).Move({0.0f, 0.8f, 0.0f});
    });
}

void PirateHat(MeshBuilder& mesh) {
    // The front view of a flap, symmetrical about x = 0, with its lower edge at y = 0.
    const std::vector<Vec2> outline{{-0.82f, 0.0f}, {-0.74f, 0.2f}, {-0.5f, 0.27f}, {-0.36f, 0.48f},
                                    {-0.15f, 0.6f}, {0.15f, 0.6f},  {0.36f, 0.48f}, {0.5f, 0.27f},
                                    {0.74f, 0.2f},  {0.82f, 0.0f},  {0.3f, 0.0f},   {-0.3f, 0.0f}};
    const auto addFlap = [&] {
        // The gold copy is 4% wider and 8% taller but thinner than the charcoal one, so it shows
        // only as a trim around the edge. As the outline starts at y = 0, scaling leaves the lower
        // edge level.
        mesh.Prism(outline, 0.05f, Gold).Scale({1.04f, 1.08f, 1.0f});
        mesh.Prism(outline, 0.09f, Charcoal);
        mesh.Ellipsoid({0.12f, 0.11f, 0.035f}, White).Move({0.0f, 0.36f, 0.05f});
        mesh.Sphere(0.03f, Charcoal).Move({0.048f, 0.36f, 0.068f}).Mirror();
        mesh.Capsule({-0.17f, 0.1f, 0.05f}, {0.17f, 0.24f, 0.05f}, 0.025f, 0.025f, White).Mirror();
    };
    TippedBack(mesh, 14.0f, [&] {
        mesh.Dome(0.54f, Red).Move({0.0f, 0.08f, 0.0f});
        // The emblem is in the group, so it bends with the flap. At x = 0.82 the warp pulls the
        // flap back by 0.48, which brings its lower corners to z 0.09; the copy behind ends at
        // -0.09, so the two nearly meet at the sides.
        mesh.Group(addFlap)
            .Warp([](Vec3 point) { return point - Vec3(0.0f, 0.0f, 0.72f * point.x * point.x + 0.25f * point.y); })
            .Move({0.0f, 0.18f, 0.57f})
            .Around(2);
    });
}

void Beret(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] {
        // An inner group tilts the beret to one side before the outer one tips it back. Done in
        // place, part by part, the tilt would pull the pieces apart.
        mesh.Group([&] {
                mesh.Ellipsoid({0.62f, 0.16f, 0.6f}, Red).Move({0.0f, 0.5f, 0.0f});
                mesh.Torus(0.5f, 0.05f, Darker(Red, 0.3f)).Move({0.0f, 0.38f, 0.0f});
                mesh.Cylinder(0.03f, 0.015f, 0.1f, Darker(Red, 0.3f)).Move({0.0f, 0.64f, 0.0f});
            })
            .Rotate({0.0f, 0.0f, -14.0f});
    });
}

void SunVisor(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        // The band and the peak are the whole hat; without a dome the top of the head stays open.
        Band(mesh, {0.545f, 0.1f}, {0.53f, 0.24f}, White);
        mesh.Ellipsoid({0.42f, 0.035f, 0.4f}, Teal)
            .Warp([](Vec3 point) { return point - Vec3(0.0f, 0.3f * point.x * point.x, 0.0f); })
            .Move({0.0f, 0.16f, 0.5f});
    });
}

void FlatCap(MeshBuilder& mesh) {
    TippedBack(mesh, 8.0f, [&] {
        // Squashed to 0.55 of its height and stretched a little towards front and back. Its top
        // lies at 0.2 + 0.55 × 0.55 = 0.50, just under the button.
        mesh.Dome(0.55f, Tan).Scale({1.0f, 0.55f, 1.08f}).Move({0.0f, 0.2f, 0.04f});
        mesh.Ellipsoid({0.4f, 0.05f, 0.26f}, Darker(Tan, 0.25f))
            .Rotate({-12.0f, 0.0f, 0.0f})
            .Move({0.0f, 0.22f, 0.55f});
        mesh.Sphere(0.04f, Brown).Move({0.0f, 0.51f, 0.05f});
    });
}

void Earmuffs(MeshBuilder& mesh) {
    mesh.Curve({-0.53f, 0.0f, 0.0f}, {0.0f, 0.98f, 0.0f}, {0.53f, 0.0f, 0.0f}, 0.05f, 0.05f, Steel);
    mesh.Ellipsoid({0.12f, 0.22f, 0.22f}, Pink).Move({0.58f, -0.05f, 0.0f}).Mirror();
    // The white pads reach out to x 0.74 and the pink cups to 0.70, so the pads stand out by 0.04.
    // They are dropped when trimmings are off.
    if (mesh.ShowsTrimmings())
        mesh.Ellipsoid({0.06f, 0.15f, 0.15f}, White).Move({0.68f, -0.05f, 0.0f}).Mirror();
}

void Bandana(MeshBuilder& mesh) {
    TippedBack(mesh, 16.0f, [&] {
        mesh.Dome(0.55f, Blue).Scale({1.0f, 0.85f, 1.0f}).Move({0.0f, 0.12f, 0.0f});
        if (mesh.ShowsTrimmings())
            mesh.Sphere(0.045f, White).Move({0.0f, 0.45f, 0.5f}).Around(9);
        mesh.Sphere(0.1f, Blue).Move({0.0f, 0.25f, -0.56f});
        // Turning after the move swings the tail around the head's axis and not around itself, so
        // it hangs about 0.12 to one side of the knot.
        mesh.Prism({{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.16f, -0.34f}, {0.0f, -0.28f}}, 0.04f, Blue)
            .Move({0.0f, 0.25f, -0.6f})
            .Rotate({0.0f, 12.0f, 0.0f});
    });
}

void SailorHat(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        mesh.Lathe({{0.5f, 0.14f}, {0.55f, 0.3f}, {0.62f, 0.36f}, {0.6f, 0.4f}, {0.3f, 0.44f}, {0.0f, 0.45f}}, White);
        mesh.Lathe({{0.58f, 0.34f}, {0.64f, 0.38f}, {0.6f, 0.42f}}, Navy);
        Band(mesh, {0.52f, 0.14f}, {0.54f, 0.22f}, Navy);
    });
}

void HardHat(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        // The scale stretches the brim to 0.74 in z and leaves 0.66 at the sides. Its height is
        // untouched, since y is scaled by 1.
        Brim(mesh, 0.45f, 0.66f, 0.13f, Gold).Scale({1.0f, 1.0f, 1.12f});
        mesh.Dome(0.56f, Gold).Move({0.0f, 0.12f, 0.0f}).Glossy(0.6f);
        mesh.RoundedBox({0.12f, 0.14f, 1.08f}, Darker(Gold, 0.12f)).Move({0.0f, 0.66f, 0.0f});
        // The lamp is rotated after its move, which swings it up the dome to about y 0.63 and z
        // 0.26. That is 0.575 from the dome's centre, just outside its radius of 0.56.
        mesh.Box({0.16f, 0.12f, 0.05f}, Orange).Move({0.0f, 0.42f, 0.54f}).Rotate({-30.0f, 0.0f, 0.0f});
    });
}

void Fez(MeshBuilder& mesh) {
    TippedBack(mesh, 6.0f, [&] {
        // The cap is 0.42 high and stands on 0.38, so the cord starts at its top, at 0.8. Cap,
        // cord and tassel lean to the side as one group.
        mesh.Group([&] {
                mesh.Cylinder(0.33f, 0.26f, 0.42f, Red).Move({0.0f, 0.38f, 0.0f});
                mesh.Curve({0.0f, 0.8f, 0.0f}, {0.2f, 0.84f, 0.0f}, {0.3f, 0.55f, 0.05f}, 0.02f, 0.02f, Ink);
                mesh.Sphere(0.05f, Gold).Move({0.3f, 0.52f, 0.05f});
            })
            .Rotate({0.0f, 0.0f, -10.0f});
    });
}

void PropellerCap(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        mesh.Dome(0.545f, Red).Scale({1.0f, 0.92f, 1.0f}).Move({0.0f, 0.09f, 0.0f});
        // The gold dome is 0.001 larger and higher than the red one. Two surfaces in exactly the
        // same place would flicker through each other.
        mesh.Dome(0.546f, Gold, 30.0f).Scale({1.0f, 0.92f, 1.0f}).Move({0.0f, 0.091f, 0.0f});
        mesh.Ellipsoid({0.4f, 0.04f, 0.4f}, Blue)
            .Warp([](Vec3 point) { return point - Vec3(0.0f, 0.35f * point.x * point.x, 0.0f); })
            .Move({0.0f, 0.135f, 0.43f});
        mesh.Cylinder(0.025f, 0.025f, 0.16f, Steel).Move({0.0f, 0.58f, 0.0f});
        // The blades are separate shapes because their colours differ. They share the yaw of 25
        // degrees, which keeps them in line, and have opposite rolls, so that both rise towards
        // their ends.
        mesh.Ellipsoid({0.34f, 0.02f, 0.07f}, Blue).Move({0.3f, 0.74f, 0.0f}).Rotate({0.0f, 25.0f, 8.0f});
        mesh.Ellipsoid({0.34f, 0.02f, 0.07f}, Green).Move({-0.3f, 0.74f, 0.0f}).Rotate({0.0f, 25.0f, -8.0f});
        mesh.Sphere(0.05f, Red).Move({0.0f, 0.76f, 0.0f});
    });
}

void Sombrero(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] {
        // The brim dips to 0.15 at radius 0.8 and rises to 0.3 at its edge, then returns along the
        // top as the second half of the profile.
        mesh.Lathe(
            {{0.46f, 0.2f}, {0.8f, 0.15f}, {1.1f, 0.2f}, {1.18f, 0.3f}, {1.12f, 0.32f}, {0.8f, 0.22f}, {0.46f, 0.26f}},
            Gold);
        mesh.Lathe({{0.48f, 0.22f}, {0.38f, 0.7f}, {0.26f, 0.86f}, {0.0f, 0.88f}}, Gold);
        Band(mesh, {0.47f, 0.26f}, {0.42f, 0.46f}, Red);
        if (mesh.ShowsTrimmings())
            mesh.Sphere(0.05f, Green).Move({0.0f, 0.26f, 1.12f}).Around(12);
    });
}

void BowlerHat(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        Brim(mesh, 0.42f, 0.64f, 0.22f, Brown).Warp([](Vec3 point) {
            return point + Vec3(0.0f, 0.3f * point.x * point.x, 0.0f);
        });
        mesh.Dome(0.5f, Brown).Scale({1.0f, 1.05f, 1.0f}).Move({0.0f, 0.22f, 0.0f}).Glossy(0.4f);
        Band(mesh, {0.51f, 0.22f}, {0.5f, 0.31f}, Charcoal);
    });
}

void Mortarboard(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        mesh.Dome(0.54f, Charcoal).Scale({1.0f, 0.7f, 1.0f}).Move({0.0f, 0.16f, 0.0f});
        // The board is turned by 45 degrees before it is lifted, so a corner points forward and
        // reaches about 0.74 from the axis.
        mesh.Box({1.05f, 0.06f, 1.05f}, Charcoal).Rotate({0.0f, 45.0f, 0.0f}).Move({0.0f, 0.54f, 0.0f});
        mesh.Sphere(0.05f, Gold).Move({0.0f, 0.58f, 0.0f});
        mesh.Curve({0.0f, 0.58f, 0.0f}, {0.45f, 0.6f, 0.2f}, {0.55f, 0.3f, 0.3f}, 0.015f, 0.015f, Gold);
        // The tassel is 0.16 high and stands on 0.16, so its top at 0.32 takes in the end of the
        // cord at 0.3.
        mesh.Cylinder(0.03f, 0.05f, 0.16f, Gold).Move({0.55f, 0.16f, 0.3f});
    });
}

void TrafficCone(MeshBuilder& mesh) {
    TippedBack(mesh, 6.0f, [&] {
        mesh.Box({0.9f, 0.07f, 0.9f}, Orange).Move({0.0f, 0.42f, 0.0f});
        // The last two points, 0.08 wide at 1.35 and on the axis at 1.36, close the tip with an
        // almost flat cap.
        mesh.Lathe({{0.38f, 0.44f}, {0.26f, 0.85f}, {0.2f, 1.0f}, {0.08f, 1.35f}, {0.0f, 1.36f}}, Orange);
        mesh.Lathe({{0.27f, 0.82f}, {0.205f, 1.0f}}, White);
    });
}

void BunnyEars(MeshBuilder& mesh) {
    Band(mesh, {0.535f, 0.32f}, {0.49f, 0.42f}, Pink);
    // An ear is modelled with its foot at the origin: the half-height of 0.42 equals the lift. The
    // later `Rotate` therefore leans it about its foot, and only then does `Move` set it on the
    // head.
    const auto addEar = [&] {
        mesh.Ellipsoid({0.13f, 0.42f, 0.06f}, White).Move({0.0f, 0.42f, 0.0f});
        mesh.Ellipsoid({0.07f, 0.32f, 0.03f}, Pink).Move({0.0f, 0.42f, 0.04f});
    };
    mesh.Group(addEar).Rotate({-10.0f, 0.0f, -14.0f}).Move({0.2f, 0.48f, 0.0f}).Mirror();
}

void CatEars(MeshBuilder& mesh) {
    // Only the band is tipped. The ears are added outside, with a lean and a place of their own,
    // so a change to the band's angle does not move them.
    TippedBack(mesh, 10.0f, [&] { Band(mesh, {0.535f, 0.3f}, {0.5f, 0.4f}, Charcoal); });
    const auto addEar = [&] {
        mesh.Prism({{-0.16f, 0.0f}, {0.0f, 0.32f}, {0.16f, 0.0f}}, 0.08f, Charcoal);
        mesh.Prism({{-0.09f, 0.02f}, {0.0f, 0.2f}, {0.09f, 0.02f}}, 0.04f, Pink).Move({0.0f, 0.02f, 0.05f});
    };
    mesh.Group(addEar).Rotate({-10.0f, 0.0f, -22.0f}).Move({0.28f, 0.4f, 0.05f}).Mirror();
}

void KnightHelmet(MeshBuilder& mesh) {
    mesh.Lathe({{0.6f, -0.45f}, {0.62f, 0.1f}, {0.58f, 0.4f}, {0.4f, 0.62f}, {0.0f, 0.7f}}, Steel).Glossy();
    mesh.Box({0.82f, 0.08f, 0.2f}, Ink).Move({0.0f, 0.08f, 0.56f});
    mesh.Box({0.06f, 0.5f, 0.06f}, Darker(Steel, 0.2f)).Move({0.0f, -0.1f, 0.63f});
    mesh.Torus(0.6f, 0.04f, Gold).Move({0.0f, 0.3f, 0.0f}).Glossy();
    // `Repeat` makes a column of three holes at y -0.12, -0.24 and -0.36, and `Mirror` then
    // doubles the column, which gives six.
    mesh.Box({0.08f, 0.12f, 0.1f}, Ink).Move({0.12f, -0.12f, 0.6f}).Repeat(3, {0.0f, -0.12f, 0.0f}).Mirror();
    mesh.Curve({0.0f, 0.66f, 0.2f}, {0.0f, 1.25f, -0.1f}, {0.0f, 0.7f, -0.8f}, 0.16f, 0.07f, Red);
    mesh.Sphere(0.07f, Gold).Move({0.0f, 0.7f, 0.3f}).Glossy();
}

void SpaceHelmet(MeshBuilder& mesh) {
    mesh.Sphere(0.74f, White).Scale({1.0f, 1.0f, 1.0f}).Move({0.0f, 0.0f, -0.03f});
    // The visor reaches z 0.8 and the white sphere 0.71, so it bulges out of the helmet. The
    // orange ring is turned upright to frame it.
    mesh.Ellipsoid({0.5f, 0.4f, 0.2f}, Darker(Ice, 0.45f)).Move({0.0f, 0.02f, 0.6f}).Glossy();
    mesh.Torus(0.55f, 0.06f, Orange).Rotate({90.0f, 0.0f, 0.0f}).Move({0.0f, 0.02f, 0.5f});
    mesh.Cylinder(0.03f, 0.02f, 0.3f, Steel).Move({0.42f, 0.5f, 0.0f});
    mesh.Sphere(0.06f, Red).Move({0.42f, 0.82f, 0.0f}).Glowing();
}

void Halo(MeshBuilder& mesh) {
    Band(mesh, {0.52f, 0.18f}, {0.505f, 0.26f}, White);
    mesh.Torus(0.34f, 0.05f, Gold).Rotate({-10.0f, 0.0f, 0.0f}).Move({0.0f, 0.86f, -0.06f}).Glowing(0.8f);
    // The strut joins the band to the ring: tilted by 10 degrees, the ring has its rearmost point
    // near y 0.80 and z -0.40, close to where the strut ends.
    mesh.Curve({0.0f, 0.25f, -0.52f}, {0.0f, 0.6f, -0.5f}, {0.0f, 0.82f, -0.38f}, 0.015f, 0.015f, Steel);
}

void DevilHorns(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] { Band(mesh, {0.535f, 0.3f}, {0.5f, 0.4f}, Charcoal); });
    mesh.Curve({0.24f, 0.42f, 0.1f}, {0.4f, 0.65f, 0.15f}, {0.3f, 0.88f, 0.25f}, 0.1f, 0.01f, Red).Mirror();
}

void Unicorn(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        Band(mesh, {0.535f, 0.26f}, {0.505f, 0.38f}, Pink);
        // The horn leans forward by 22 degrees within a group tipped back by 14, so it ends up 8
        // degrees forward of upright.
        mesh.Cone(0.11f, 0.55f, Gold).Rotate({22.0f, 0.0f, 0.0f}).Move({0.0f, 0.45f, 0.26f}).Glossy();
        mesh.Prism({{-0.1f, 0.0f}, {0.0f, 0.18f}, {0.1f, 0.0f}}, 0.05f, White)
            .Rotate({0.0f, 0.0f, -20.0f})
            .Move({0.3f, 0.45f, 0.12f})
            .Mirror();
        mesh.Sphere(0.08f, Purple).Move({0.0f, 0.36f, -0.5f}).Repeat(3, {0.0f, -0.12f, -0.02f});
    });
}

void SharkFin(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] {
        mesh.Dome(0.55f, Steel).Move({0.0f, 0.1f, 0.0f});
        // The fin is drawn from side to side, and the yaw of 90 degrees turns its length to run
        // from front to back. It is done before the move, so the fin stays over the middle of the
        // head.
        mesh.Prism({{-0.4f, 0.0f}, {0.3f, 0.0f}, {-0.1f, 0.75f}, {-0.3f, 0.35f}}, 0.1f, Steel)
            .Rotate({0.0f, 90.0f, 0.0f})
            .Move({0.0f, 0.52f, 0.0f});
        // Eight teeth 0.1 apart run from x -0.35 to 0.35, so the row is centred. Another count
        // needs another starting x.
        if (mesh.ShowsTrimmings())
            mesh.Prism({{-0.04f, 0.0f}, {0.0f, -0.08f}, {0.04f, 0.0f}}, 0.02f, White)
                .Move({-0.35f, 0.2f, 0.42f})
                .Repeat(8, {0.1f, 0.0f, 0.0f});
    });
}

void Antlers(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] { Band(mesh, {0.535f, 0.28f}, {0.5f, 0.38f}, Brown); });
    const auto addAntler = [&] {
        mesh.Curve({0.2f, 0.4f, 0.0f}, {0.45f, 0.7f, 0.0f}, {0.5f, 1.05f, -0.05f}, 0.05f, 0.03f, Tan);
        mesh.Curve({0.42f, 0.68f, 0.0f}, {0.6f, 0.78f, 0.0f}, {0.68f, 0.92f, 0.0f}, 0.035f, 0.02f, Tan);
        mesh.Curve({0.47f, 0.86f, -0.02f}, {0.32f, 0.98f, 0.0f}, {0.3f, 1.1f, 0.0f}, 0.03f, 0.02f, Tan);
    };
    // The stem and both side branches are mirrored as one group.
    mesh.Group(addAntler).Mirror();
    // The nose belongs to the face and not to the band, so it is added outside the tipped part.
    mesh.Sphere(0.09f, Red).Move({0.0f, -0.02f, 0.55f}).Glossy();
}

void MushroomCap(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        // The profile starts and ends on the axis, so the underside and the cap form one closed
        // shape.
        mesh.Lathe(
            {{0.0f, 0.26f}, {0.6f, 0.2f}, {0.74f, 0.24f}, {0.7f, 0.45f}, {0.5f, 0.7f}, {0.25f, 0.8f}, {0.0f, 0.82f}},
            Red);
        mesh.Ellipsoid({0.13f, 0.06f, 0.13f}, White).Rotate({-30.0f, 0.0f, 0.0f}).Move({0.0f, 0.66f, 0.42f}).Around(5);
        mesh.Ellipsoid({0.12f, 0.05f, 0.12f}, White).Move({0.0f, 0.83f, 0.0f});
    });
}

void JesterHat(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        mesh.Dome(0.55f, Purple).Move({0.0f, 0.1f, 0.0f});
        Band(mesh, {0.565f, 0.08f}, {0.555f, 0.2f}, Gold);
        // `Mirror` would repeat the colour, so the side points are made by two calls instead, with
        // `side` as -1 or 1 to flip x.
        const auto addPoint = [&](const Color& color, float side) {
            mesh.Curve({side * 0.15f, 0.5f, 0.0f}, {side * 0.55f, 0.95f, 0.0f}, {side * 0.8f, 0.55f, 0.1f}, 0.17f,
                       0.03f, color);
            mesh.Sphere(0.07f, Gold).Move({side * 0.8f, 0.5f, 0.1f}).Glossy();
        };
        addPoint(Green, -1.0f);
        addPoint(Red, 1.0f);
        mesh.Curve({0.0f, 0.5f, 0.05f}, {0.05f, 1.0f, -0.1f}, {0.1f, 0.95f, -0.45f}, 0.15f, 0.03f, Gold);
        mesh.Sphere(0.07f, Purple).Move({0.1f, 0.9f, -0.48f});
    });
}

void BirdNest(MeshBuilder& mesh) {
    TippedBack(mesh, 6.0f, [&] {
        // The profile climbs to 0.64 at the rim and falls to 0.55 on the axis, which leaves a
        // hollow for the eggs.
        mesh.Lathe({{0.2f, 0.4f}, {0.42f, 0.46f}, {0.5f, 0.62f}, {0.38f, 0.64f}, {0.25f, 0.56f}, {0.0f, 0.55f}}, Brown)
            .Faceted();
        mesh.Torus(0.44f, 0.05f, Tan).Move({0.0f, 0.62f, 0.0f});
        mesh.Ellipsoid({0.09f, 0.12f, 0.09f}, Ice).Move({0.12f, 0.62f, -0.1f}).Around(3);
        mesh.Sphere(0.14f, Gold).Move({-0.2f, 0.78f, 0.18f});
        // The beak is turned to point forward and starts at z 0.3, just inside the bird's head,
        // whose front is at 0.32.
        mesh.Cone(0.05f, 0.1f, Orange).Rotate({90.0f, 0.0f, 0.0f}).Move({-0.2f, 0.8f, 0.3f});
    });
}

void FlowerCrown(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] {
        mesh.Torus(0.5f, 0.04f, Green).Move({0.0f, 0.3f, 0.0f});
        const Color petals[] = {Pink, White, Gold, Purple};
        // Eight flowers at steps of 45 degrees close the circle. The colours repeat after four, so
        // each colour comes twice, on opposite sides. Without trimmings a flower has three petals
        // instead of five and no centre.
        for (int flower = 0; flower < 8; ++flower) {
            mesh.Group([&] {
                    mesh.Sphere(0.07f, petals[flower % 4])
                        .Move({0.0f, 0.0f, 0.07f})
                        .Around(mesh.ShowsTrimmings() ? 5 : 3);
                    if (mesh.ShowsTrimmings())
                        mesh.Sphere(0.05f, Gold).Move({0.0f, 0.03f, 0.0f});
                })
                .Rotate({-75.0f, 0.0f, 0.0f})
                .Move({0.0f, 0.32f, 0.52f})
                .Rotate({0.0f, 45.0f * static_cast<float>(flower), 0.0f});
        }
    });
}

void Tiara(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        Band(mesh, {0.53f, 0.2f}, {0.52f, 0.26f}, Steel).Glossy();
        // The warp bends the flat plate back around the band, by 0.08 at x = 0.3. The side gems at
        // x 0.2 use the same curve: 0.5 - 0.9 × 0.04 gives about 0.46, their z.
        mesh.Prism({{-0.3f, 0.0f},
                    {-0.2f, 0.14f},
                    {-0.1f, 0.08f},
                    {0.0f, 0.28f},
                    {0.1f, 0.08f},
                    {0.2f, 0.14f},
                    {0.3f, 0.0f}},
                   0.03f, Steel)
            .Warp([](Vec3 point) { return point - Vec3(0.0f, 0.0f, 0.9f * point.x * point.x); })
            .Move({0.0f, 0.25f, 0.5f})
            .Glossy();
        mesh.Ellipsoid({0.06f, 0.08f, 0.03f}, Pink).Move({0.0f, 0.39f, 0.52f}).Glossy().Glowing(0.3f);
        mesh.Sphere(0.03f, Ice).Move({0.2f, 0.32f, 0.46f}).Mirror().Glossy();
    });
}

void Pharaoh(MeshBuilder& mesh) {
    TippedBack(mesh, 6.0f, [&] {
        mesh.Dome(0.56f, Gold).Scale({1.05f, 1.0f, 1.0f}).Move({0.0f, 0.08f, -0.02f}).Glossy(0.5f);
        const auto addFlap = [&] {
            mesh.Box({0.22f, 0.7f, 0.36f}, Gold).Move({0.5f, -0.2f, 0.0f}).Rotate({0.0f, 0.0f, 10.0f});
            if (mesh.ShowsTrimmings())
                mesh.Box({0.23f, 0.05f, 0.37f}, Blue).Move({0.5f, -0.38f, 0.0f}).Repeat(4, {0.0f, 0.15f, 0.0f});
        };
        // The flap and its stripes are made for one side and mirrored together; without trimmings
        // only the plain flap is left to mirror.
        mesh.Group(addFlap).Mirror();
        Band(mesh, {0.58f, 0.14f}, {0.575f, 0.24f}, Blue);
        mesh.Curve({0.0f, 0.28f, 0.56f}, {0.0f, 0.5f, 0.66f}, {0.0f, 0.55f, 0.58f}, 0.05f, 0.06f, Gold).Glossy();
    });
}

void GoldenLaurel(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] {
        mesh.Torus(0.52f, 0.025f, Gold).Move({0.0f, 0.3f, 0.0f}).Glossy();
        for (int leaf = 0; leaf < 9; ++leaf) {
            // Steps from -150 to 122 degrees, which leaves a gap of 88 degrees around the back
            // where the wreath is open.
            const float yaw = -150.0f + 34.0f * static_cast<float>(leaf);
            // `Mirror` comes before the yaw, so each step turns a crossed pair of leaves as a
            // unit: nine steps give eighteen leaves. After the yaw, it would place the second leaf
            // on the other side of the head.
            mesh.Ellipsoid({0.04f, 0.09f, 0.02f}, Gold)
                .Rotate({0.0f, 0.0f, 40.0f})
                .Move({0.03f, 0.33f, 0.54f})
                .Mirror()
                .Rotate({0.0f, yaw, 0.0f})
                .Glossy();
        }
    });
}

void SamuraiHelmet(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        mesh.Dome(0.57f, Charcoal).Move({0.0f, 0.08f, 0.0f}).Glossy(0.6f);
        // The guard is a full ring, squeezed in z and shifted back by 0.12, so it reaches about
        // 0.89 behind the head but 0.65 in front.
        mesh.Lathe({{0.5f, 0.1f}, {0.7f, -0.08f}, {0.85f, -0.2f}, {0.82f, -0.24f}, {0.6f, -0.12f}, {0.48f, 0.04f}}, Red)
            .Scale({1.0f, 1.0f, 0.9f})
            .Move({0.0f, 0.0f, -0.12f});
        mesh.Curve({0.05f, 0.3f, 0.56f}, {0.3f, 0.5f, 0.62f}, {0.45f, 0.95f, 0.55f}, 0.05f, 0.02f, Gold)
            .Mirror()
            .Glossy();
        mesh.Sphere(0.07f, Gold).Move({0.0f, 0.32f, 0.58f}).Glossy();
    });
}

void IceCrown(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        Band(mesh, {0.5f, 0.24f}, {0.52f, 0.38f}, Ice).Glossy();
        for (int spike = 0; spike < 9; ++spike) {
            // Tall and short spikes alternate. As nine is odd, the last and the first are both
            // tall and stand side by side. White falls on spikes 0, 3 and 6.
            const float height = spike % 2 == 0 ? 0.5f : 0.32f;
            // The first turn leans the spike outwards, the move sets it on the front of the band,
            // and the second turn carries it to its place. Nine steps of 40 degrees close the
            // circle.
            mesh.Cone(0.07f, height, spike % 3 == 0 ? White : Ice, 4)
                .Rotate({12.0f, 0.0f, 0.0f})
                .Move({0.0f, 0.36f, 0.48f})
                .Rotate({0.0f, 40.0f * static_cast<float>(spike), 0.0f})
                .Faceted()
                .Glossy()
                .Glowing(0.25f);
        }
        mesh.Sphere(0.07f, Blue).Move({0.0f, 0.31f, 0.53f}).Faceted().Glowing(0.5f);
    });
}

void DragonHelmet(MeshBuilder& mesh) {
    TippedBack(mesh, 8.0f, [&] {
        mesh.Dome(0.57f, Green).Move({0.0f, 0.08f, 0.0f}).Glossy(0.5f);
        mesh.Ellipsoid({0.26f, 0.12f, 0.34f}, Green).Move({0.0f, 0.55f, 0.36f});
        mesh.Sphere(0.06f, Gold).Move({0.14f, 0.6f, 0.55f}).Mirror().Glowing();
        mesh.Sphere(0.03f, Ink).Move({0.07f, 0.58f, 0.68f}).Mirror();
        mesh.Curve({0.18f, 0.55f, 0.0f}, {0.35f, 0.8f, -0.2f}, {0.3f, 1.05f, -0.5f}, 0.08f, 0.01f, Cream).Mirror();
        // Each spine is raised to 0.55 above the origin and then swung back, by 30, 58, 86 and 114
        // degrees, so the row follows the curve of the head down to the neck. The earlier yaw sets
        // it edge-on to the front.
        for (int spine = 0; spine < 4; ++spine)
            mesh.Prism({{-0.1f, 0.0f}, {0.0f, 0.2f}, {0.1f, 0.0f}}, 0.04f, Orange)
                .Rotate({0.0f, 90.0f, 0.0f})
                .Move({0.0f, 0.55f, 0.0f})
                .Rotate({-30.0f - 28.0f * static_cast<float>(spine), 0.0f, 0.0f});
        mesh.Prism({{-0.15f, 0.0f}, {0.0f, 0.3f}, {0.15f, 0.0f}}, 0.03f, Orange)
            .Rotate({0.0f, 0.0f, -70.0f})
            .Move({0.55f, 0.15f, 0.0f})
            .Mirror();
    });
}

void PhoenixCrest(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        Band(mesh, {0.535f, 0.2f}, {0.51f, 0.34f}, Gold).Glossy();
        const Color flames[] = {Red, Orange, Gold, Orange, Red};
        for (int feather = 0; feather < 5; ++feather) {
            // The feathers fan out from -50 to 50 degrees, and the length falls with the distance
            // from the middle one: 0.56, 0.68, 0.8, 0.68, 0.56. The colours are symmetrical in the
            // same way.
            const float angle = -50.0f + 25.0f * static_cast<float>(feather);
            const float length = 0.8f - 0.12f * std::abs(static_cast<float>(feather - 2));
            // Lifting the feather by half its length puts its foot at the origin, so the turn
            // spreads the fan from one point before the second move sets it on the band.
            mesh.Ellipsoid({0.09f, length / 2.0f, 0.04f}, flames[feather])
                .Move({0.0f, length / 2.0f, 0.0f})
                .Rotate({-25.0f, 0.0f, angle})
                .Move({0.0f, 0.45f, 0.1f})
                .Glowing(0.7f);
        }
        mesh.Sphere(0.08f, Red).Move({0.0f, 0.3f, 0.53f}).Glossy().Glowing(0.6f);
    });
}

void GalaxyCrown(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        Band(mesh, {0.5f, 0.24f}, {0.52f, 0.42f}, Purple).Glossy();
        if (mesh.ShowsTrimmings())
            mesh.Star(0.09f, 0.04f, Gold).Move({0.0f, 0.36f, 0.53f}).Around(6).Glowing(0.8f);
        mesh.Sphere(0.14f, Blue).Move({0.0f, 0.82f, 0.0f}).Glossy().Glowing(0.4f);
        mesh.Torus(0.26f, 0.02f, Gold).Rotate({20.0f, 0.0f, 15.0f}).Move({0.0f, 0.82f, 0.0f}).Glowing(0.6f);
        // The three moons circle at the radius and height of the icy ring below. That ring is
        // tilted by 8 degrees, which parts them by at most about 0.05, less than a moon's radius
        // of 0.06.
        mesh.Sphere(0.06f, Pink).Move({0.45f, 0.7f, 0.0f}).Around(3).Glowing(0.5f);
        mesh.Torus(0.45f, 0.015f, Ice).Rotate({8.0f, 0.0f, 0.0f}).Move({0.0f, 0.7f, 0.0f}).Glowing(0.5f);
    });
}

// The VIP packs' hats

void SambaCrest(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        Band(mesh, {0.545f, 0.07f}, {0.52f, 0.26f}, Gold);
        mesh.Sphere(0.09f, Blue).Move({0.0f, 0.17f, 0.54f});
        for (int feather = 0; feather < 5; ++feather) {
            const float angle = -50.0f + 25.0f * static_cast<float>(feather);
            // Half-height and lift are both 0.42, so the feather stands on its foot when it is
            // turned and the five spread from one point. Green takes the middle and the outer two.
            mesh.Ellipsoid({0.09f, 0.42f, 0.03f}, feather % 2 == 0 ? Green : Gold)
                .Move({0.0f, 0.42f, 0.0f})
                .Rotate({-10.0f, 0.0f, angle})
                .Move({0.0f, 0.22f, 0.42f});
        }
    });
}

void RisingSunBand(MeshBuilder& mesh) {
    TippedBack(mesh, 16.0f, [&] {
        Band(mesh, {0.55f, 0.08f}, {0.5f, 0.27f}, Paper);
        // A cylinder stands upright, so the quarter turn about x makes its round face look
        // forward. The band's radius at this height is about 0.525, so the disc lies on the cloth.
        mesh.Cylinder(0.11f, 0.11f, 0.03f, Red).Rotate({90.0f, 0.0f, 0.0f}).Move({0.0f, 0.175f, 0.53f});
        mesh.Sphere(0.07f, Paper).Move({0.0f, 0.17f, -0.55f});
        mesh.Curve({0.03f, 0.16f, -0.56f}, {0.14f, 0.05f, -0.7f}, {0.18f, -0.22f, -0.72f}, 0.05f, 0.03f, Paper)
            .Mirror();
    });
}

void StarCap(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        mesh.Dome(0.545f, Navy).Scale({1.0f, 0.92f, 1.0f}).Move({0.0f, 0.09f, 0.0f});
        mesh.Ellipsoid({0.42f, 0.04f, 0.42f}, Red)
            .Warp([](Vec3 point) { return point - Vec3(0.0f, 0.35f * point.x * point.x, 0.0f); })
            .Move({0.0f, 0.135f, 0.43f});
        mesh.Star(0.1f, 0.05f, White).Rotate({-32.0f, 0.0f, 0.0f}).Move({0.0f, 0.345f, 0.462f});
        // Turned 40 degrees off the front and then copied to the opposite side, so these stars sit
        // at 40 and 220 degrees, while the larger one above faces forward.
        mesh.Star(0.07f, 0.04f, White)
            .Rotate({-30.0f, 0.0f, 0.0f})
            .Move({0.0f, 0.42f, 0.4f})
            .Rotate({0.0f, 40.0f, 0.0f})
            .Around(2);
        mesh.Torus(0.54f, 0.035f, Red).Move({0.0f, 0.1f, 0.0f});
    });
}

void PropellerBeanie(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] {
        mesh.Dome(0.54f, Blue).Move({0.0f, 0.1f, 0.0f});
        // Slightly larger than the blue dome at the same height, so the green shows on top of it.
        mesh.Dome(0.545f, Green, 30.0f).Move({0.0f, 0.1f, 0.0f}).Rotate({0.0f, 45.0f, 0.0f});
        mesh.Torus(0.53f, 0.045f, Gold).Move({0.0f, 0.12f, 0.0f});
        mesh.Cylinder(0.035f, 0.035f, 0.16f, Gold).Move({0.0f, 0.62f, 0.0f});
        mesh.Ellipsoid({0.3f, 0.02f, 0.07f}, Red).Move({0.26f, 0.79f, 0.0f}).Rotate({0.0f, 20.0f, 6.0f}).Mirror();
        mesh.Sphere(0.05f, Gold).Move({0.0f, 0.8f, 0.0f});
    });
}

void SantaHat(MeshBuilder& mesh) {
    TippedBack(mesh, 14.0f, [&] {
        mesh.Cylinder(0.52f, 0.14f, 0.62f, Red).Move({0.0f, 0.16f, 0.0f});
        // The cone narrows to 0.14 at a height of 0.78. The drooping tip starts inside it, at 0.74
        // with the same radius of 0.14, so the bend grows out of the cone without a step.
        mesh.Curve({0.0f, 0.74f, 0.0f}, {0.1f, 0.98f, -0.16f}, {0.36f, 0.86f, -0.34f}, 0.14f, 0.06f, Red);
        mesh.Torus(0.52f, 0.11f, White).Scale({1.0f, 0.8f, 1.0f}).Move({0.0f, 0.16f, 0.0f});
        mesh.Sphere(0.13f, White).Move({0.4f, 0.8f, -0.38f});
    });
}

void PumpkinHelmet(MeshBuilder& mesh) {
    TippedBack(mesh, 8.0f, [&] {
        // Five lobes on a circle of 0.34 have centres about 0.40 apart and reach 0.3 to either
        // side, so they run into each other. The darker dome shows in the grooves and closes the
        // inside.
        mesh.Ellipsoid({0.2f, 0.46f, 0.3f}, Orange).Move({0.34f, 0.4f, 0.0f}).Rotate({0.0f, 36.0f, 0.0f}).Around(5);
        mesh.Dome(0.5f, Darker(Orange, 0.15f)).Move({0.0f, 0.18f, 0.0f});
        mesh.Curve({0.0f, 0.78f, 0.0f}, {0.04f, 0.92f, 0.0f}, {0.14f, 0.98f, -0.05f}, 0.07f, 0.05f, Brown);
        mesh.Ellipsoid({0.16f, 0.03f, 0.08f}, Green).Move({-0.13f, 0.84f, 0.04f}).Rotate({0.0f, 0.0f, 25.0f});
    });
}

void CarnivalCrown(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] {
        mesh.Cylinder(0.54f, 0.56f, 0.2f, Green).Move({0.0f, 0.1f, 0.0f});
        // The spikes stand on 0.3 and are 0.42 high, so they end at 0.72, right under the balls at
        // 0.74. Both rings need the same radius and count to stay matched.
        mesh.Cone(0.12f, 0.42f, Gold).Move({0.0f, 0.3f, 0.52f}).Rotate({0.0f, 0.0f, 0.0f}).Around(8);
        mesh.Sphere(0.065f, Purple).Move({0.0f, 0.74f, 0.52f}).Around(8);
        mesh.Torus(0.555f, 0.04f, Gold).Move({0.0f, 0.12f, 0.0f});
    });
}

void HornedHelmet(MeshBuilder& mesh) {
    TippedBack(mesh, 12.0f, [&] {
        mesh.Dome(0.555f, Red).Move({0.0f, 0.08f, 0.0f});
        mesh.Torus(0.55f, 0.05f, Gold).Move({0.0f, 0.1f, 0.0f});
        mesh.Curve({0.3f, 0.5f, 0.1f}, {0.58f, 0.72f, 0.05f}, {0.46f, 1.05f, -0.2f}, 0.09f, 0.02f, Gold).Mirror();
        // Moved up first and then swung back, so the spike leans away from the origin and lands
        // behind the top of the dome, near y 0.50 and z -0.29. The next one goes further down the
        // back.
        mesh.Prism({{-0.06f, 0.0f}, {0.06f, 0.0f}, {0.0f, 0.22f}}, 0.03f, Gold)
            .Move({0.0f, 0.58f, 0.0f})
            .Rotate({-30.0f, 0.0f, 0.0f});
        mesh.Prism({{-0.06f, 0.0f}, {0.06f, 0.0f}, {0.0f, 0.2f}}, 0.03f, Gold)
            .Move({0.0f, 0.5f, -0.3f})
            .Rotate({-70.0f, 0.0f, 0.0f});
    });
}

void AviatorHelmet(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        mesh.Dome(0.56f, Brown, 110.0f).Move({0.0f, 0.1f, 0.0f});
        mesh.Ellipsoid({0.14f, 0.3f, 0.06f}, Brown).Move({0.52f, -0.05f, 0.0f}).Mirror();
        // The goggles' rims and lenses are turned to face forward and mirrored alike. The lens
        // radius of 0.1 fits inside the rim's 0.12, and the bridge is added once, as it lies
        // across the middle.
        mesh.Torus(0.12f, 0.04f, Steel).Rotate({90.0f, 0.0f, 0.0f}).Move({0.16f, 0.42f, 0.46f}).Mirror();
        mesh.Cylinder(0.1f, 0.1f, 0.02f, Ice).Rotate({90.0f, 0.0f, 0.0f}).Move({0.16f, 0.42f, 0.47f}).Mirror();
        mesh.Box({0.14f, 0.03f, 0.03f}, Steel).Move({0.0f, 0.42f, 0.5f});
    });
}

void ExplorerHelmet(MeshBuilder& mesh) {
    TippedBack(mesh, 10.0f, [&] {
        mesh.Dome(0.55f, Cream).Scale({1.0f, 1.05f, 1.1f}).Move({0.0f, 0.14f, 0.0f});
        Brim(mesh, 0.45f, 0.78f, 0.14f, Lighter(Tan, 0.4f));
        Band(mesh, {0.56f, 0.15f}, {0.54f, 0.26f}, Teal);
        // The stretched dome ends at 0.14 + 0.55 × 1.05 = 0.72, so the button is centred on its
        // top.
        mesh.Sphere(0.06f, Teal).Move({0.0f, 0.72f, 0.0f});
    });
}

// Ties the "model" names in the hat catalogue to recipes. A new hat needs a row here before an
// entry can use it, and renaming a key breaks the entries that use it.
constexpr Named<HatRecipe> Hats[] = {
    {"headband", Headband},
    {"cap", Cap},
    {"beanie", Beanie},
    {"party", PartyHat},
    {"cowboy", CowboyHat},
    {"bucket", BucketHat},
    {"crown", Crown},
    {"wizard", WizardHat},
    {"top-hat", TopHat},
    {"viking", VikingHelmet},
    {"chef", ChefHat},
    {"pirate", PirateHat},
    {"beret", Beret},
    {"sun-visor", SunVisor},
    {"flat-cap", FlatCap},
    {"earmuffs", Earmuffs},
    {"bandana", Bandana},
    {"sailor", SailorHat},
    {"hard-hat", HardHat},
    {"fez", Fez},
    {"propeller", PropellerCap},
    {"sombrero", Sombrero},
    {"bowler", BowlerHat},
    {"mortarboard", Mortarboard},
    {"traffic-cone", TrafficCone},
    {"bunny-ears", BunnyEars},
    {"cat-ears", CatEars},
    {"knight", KnightHelmet},
    {"space-helmet", SpaceHelmet},
    {"halo", Halo},
    {"devil-horns", DevilHorns},
    {"unicorn", Unicorn},
    {"shark-fin", SharkFin},
    {"antlers", Antlers},
    {"mushroom", MushroomCap},
    {"jester", JesterHat},
    {"bird-nest", BirdNest},
    {"flower-crown", FlowerCrown},
    {"tiara", Tiara},
    {"pharaoh", Pharaoh},
    {"laurel", GoldenLaurel},
    {"samurai", SamuraiHelmet},
    {"ice-crown", IceCrown},
    {"dragon", DragonHelmet},
    {"phoenix", PhoenixCrest},
    {"galaxy-crown", GalaxyCrown},
    {"samba-crest", SambaCrest},
    {"rising-sun", RisingSunBand},
    {"star-cap", StarCap},
    {"globe-propeller", PropellerBeanie},
    {"santa", SantaHat},
    {"pumpkin", PumpkinHelmet},
    {"carnival-crown", CarnivalCrown},
    {"horned", HornedHelmet},
    {"aviator", AviatorHelmet},
    {"explorer", ExplorerHelmet},
};

} // namespace

// Gives back the recipe itself and builds nothing; the mesh takes shape when the caller passes the
// recipe on.
HatRecipe FindHat(std::string_view name) {
    return FindNamed(Hats, name, "hat");
}

} // namespace Game
