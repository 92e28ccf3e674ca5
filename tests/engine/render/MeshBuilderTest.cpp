/*
 * Builds solids from recipes and compares the volume that their triangles enclose with the one
 * known from geometry. Each case holds a recipe and its expected volume, and one loop measures
 * them all at the closest detail.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

using namespace Engine;

// The signed volume is right only when the surface is closed and every triangle faces outwards.
TEST(MeshBuilderTest, SolidsEncloseTheirVolumeWithNormalsPointingOut) {
    struct Case {
        const char* Name;
        Mesh::Recipe Build;
        float Volume;
    };
    constexpr float Ball = 4 * Math::Pi / 3;
    const Case cases[] = {
        {"box",
         [](MeshBuilder& mesh) {
             mesh.Box({1, 2, 3}, {});
         },
         6},
        {"ellipsoid",
         [](MeshBuilder& mesh) {
             mesh.Ellipsoid({1, 2, 3}, {});
         },
         6 * Ball},
        {"cone", [](MeshBuilder& mesh) { mesh.Cone(1, 3, {}); }, Math::Pi},
        {"torus", [](MeshBuilder& mesh) { mesh.Torus(2, 1, {}); }, 4 * Math::Pi * Math::Pi},
        {"downward capsule",
         [](MeshBuilder& mesh) {
             // A cylinder of length 2 and radius 1 holds 2π, and its two round ends make one ball.
             mesh.Capsule({}, {0, -2, 0}, 1, 1, {});
         },
         Ball + 2 * Math::Pi},
        {"curve",
         [](MeshBuilder& mesh) {
             mesh.Curve({}, {20, 0, 0}, {40, 0, 0}, 1, 1, {});
         },
         Ball + 40 * Math::Pi},
        {"mirrored",
         [](MeshBuilder& mesh) {
             mesh.Box(Vec3(1), {}).Move({2, 0, 0}).Mirror();
         },
         2},
        {"copied",
         [](MeshBuilder& mesh) {
             // Three boxes around the axis, repeated twice, make six unit boxes that don't touch,
             // so their volumes add up.
             mesh.Box(Vec3(1), {}).Move({3, 0, 0}).Around(3).Repeat(2, {0, 2, 0}).Faceted();
         },
         6},
        {"warped",
         [](MeshBuilder& mesh) { mesh.Sphere(1, {}).Warp([](Vec3 point) { return point + Vec3(point.y, 0, 0); }); },
         Ball},
    };
    for (const Case& shape : cases) {
        const Mesh mesh(shape.Build);
        const Geometry& geometry = mesh.At(MeshDetail::Close);
        float volume = 0;
        for (std::size_t first = 0; first < geometry.Indices.size(); first += 3) {
            const auto corner = [&](std::size_t index) {
                return geometry.Vertices.at(geometry.Indices[first + index]);
            };
            // The cross product points out of the face by its winding and is twice as long as the
            // triangle's area.
            const Vec3 area =
                glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
            // Each triangle and the origin span a tetrahedron, whose signed volume is a sixth of
            // this product.
            volume += glm::dot(area, corner(0).Position) / 6;
            // Being strict, this also fails on a triangle without area.
            ASSERT_GT(glm::dot(area, corner(0).Normal), 0) << shape.Name;
        }
        // Flat facets only approximate round surfaces, hence the 3 %.
        EXPECT_NEAR(volume, shape.Volume, 0.03f * shape.Volume) << shape.Name;
    }
}
