#pragma once

#include "engine/render/MeshShape.h"

namespace Engine {

/// Puts a mesh together from coloured shapes. Each is made at the origin, upright along y, and is then placed through
/// the MeshShape that comes back. Round shapes get as many sides as their size and the level of detail call for.
class MeshBuilder {
public:
    explicit MeshBuilder(MeshDetail detail) : _detail(detail) {}

    /// A recipe may leave trimmings out of the coarser levels.
    MeshDetail Detail() const { return _detail; }
    bool ShowsTrimmings() const { return _detail <= MeshDetail::Near; }

    /// Everything that `build` adds, as one shape.
    MeshShape Group(const std::function<void()>& build);

    /// Turns an outline of (radius, height) points about the y axis; list it from the bottom up to face outwards.
    /// Corners sharper than 50 degrees stay crisp. `sides` 0 chooses the number. Texture x runs from the back (-z)
    /// round the front to the back, left to right as seen from outside; texture y runs from the last point to the
    /// first.
    MeshShape Lathe(const std::vector<Vec2>& outline, const Color& color, int sides = 0);

    MeshShape Sphere(float radius, const Color& color);
    MeshShape Ellipsoid(Vec3 radii, const Color& color);

    /// The part of a sphere within `degrees` of its top, open underneath.
    MeshShape Dome(float radius, const Color& color, float degrees = 90.0f);

    /// Stands on y = 0, closed at both ends.
    MeshShape Cylinder(float bottomRadius, float topRadius, float height, const Color& color, int sides = 0);

    /// Stands on y = 0.
    MeshShape Cone(float radius, float height, const Color& color, int sides = 0);

    /// Lies flat around the y axis.
    MeshShape Torus(float radius, float thickness, const Color& color);

    /// A rod with round ends.
    MeshShape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Color& color);

    /// A rod with round ends that bends towards `via`: a horn, a handle, a smile.
    MeshShape Curve(Vec3 from, Vec3 via, Vec3 to, float fromRadius, float toRadius, const Color& color);

    /// Centred on the origin.
    MeshShape Box(Vec3 size, const Color& color);

    /// A box with its edges and corners rounded off like a bar of soap.
    MeshShape RoundedBox(Vec3 size, const Color& color);

    /// A flat outline in x and y, `thickness` deep in z. Every corner must be in sight of the corners' mean.
    MeshShape Prism(const std::vector<Vec2>& outline, float thickness, const Color& color);

    /// A five-pointed star facing along z.
    MeshShape Star(float radius, float thickness, const Color& color);

    /// One face, its corners given clockwise from the top left as seen from the front.
    MeshShape Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft, const Color& color);

    /// One convex face, its corners given clockwise as seen from the front.
    MeshShape Face(const std::vector<Vec3>& corners, const Color& color);

    Geometry Finish() { return std::move(_geometry); }

private:
    int SidesFor(float radius) const;

    /// Points on a circle about (0, `centerY`), by their angle above the horizontal, as part of a lathe outline.
    std::vector<Vec2> Arc(float radius, float centerY, float fromDegrees, float toDegrees) const;

    /// A lathe that rounds off corners up to the angle whose cosine is `smoothCosine`.
    MeshShape Revolve(const std::vector<Vec2>& outline, const Color& color, int sides, float smoothCosine);

    /// Joins the ring of `sides` + 1 vertices that ends the mesh to the ring before it.
    void JoinLastRings(int sides);

    /// Wound so as to face the way its vertices' normals do; dropped when it has no area.
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);

    MeshDetail _detail;
    Geometry _geometry;
};

} // namespace Engine
