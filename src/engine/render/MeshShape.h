#pragma once

#include "engine/render/Mesh.h"

#include <span>

namespace Engine {

/// The shape, or group of shapes, that was last added to a MeshBuilder. Its operations chain and apply in the order
/// written: `mesh.Sphere(0.1f, gold).Move({0.4f, 0, 0}).Around(6)`. Use it before the next shape is added.
class MeshShape {
public:
    /// Everything that is added to `geometry` from now on.
    explicit MeshShape(Geometry& geometry);

    MeshShape& Move(Vec3 offset);
    MeshShape& Scale(Vec3 factors);
    MeshShape& Scale(float factor) { return Scale(Vec3(factor)); }

    /// Turns about the origin by Euler angles in degrees: first about z, then x, then y.
    MeshShape& Rotate(Vec3 degrees);
    MeshShape& Transform(const Mat4& matrix);

    /// Moves every vertex to where `warp` says; for gentle bends, as the normals follow only roughly.
    MeshShape& Warp(const std::function<Vec3(Vec3)>& warp);

    /// Adds a mirror image on the other side of x = 0.
    MeshShape& Mirror();

    /// Makes it `count` copies, spread evenly around the y axis.
    MeshShape& Around(int count);

    /// Makes it `count` copies, each `step` further than the last.
    MeshShape& Repeat(int count, Vec3 step);

    /// Makes it visible from behind as well.
    MeshShape& TwoSided();

    /// Shades each triangle flat, like a cut gem.
    MeshShape& Faceted();

    /// Colours each vertex by its position, blending in between.
    MeshShape& Paint(const std::function<Color(Vec3)>& colorAt);

    /// Shows the material's image: the shape's own coordinates, 0 to 1, are mapped onto the region given.
    MeshShape& Textured(Vec2 uvMin = Vec2(0.0f), Vec2 uvMax = Vec2(1.0f));

    /// Shows the material's image, with texture coordinates worked out from each vertex.
    MeshShape& Textured(const std::function<Vec2(const Vertex&)>& uvOf);

    MeshShape& Glossy(float strength = 1.0f);
    MeshShape& Glowing(float strength = 1.0f);

    /// Hangs it on a bone of the renderer that draws the mesh.
    MeshShape& OnBone(int bone);

private:
    std::span<Vertex> Vertices();

    /// Appends one transformed copy of the shape for each matrix.
    MeshShape& AddCopies(const std::vector<Mat4>& matrices);

    /// Appends an exact copy of `vertexCount` vertices and `indexCount` indices from the shape's start.
    MeshShape Duplicate(std::size_t vertexCount, std::size_t indexCount);

    void ReverseWinding();

    Geometry* _geometry;
    std::size_t _firstVertex;
    std::size_t _firstIndex;
};

} // namespace Engine
