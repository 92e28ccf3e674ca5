#pragma once

#include "engine/core/Math.h"
#include "engine/render/PackedColor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class MeshBuilder;

/// The most bones that one mesh can follow.
inline constexpr int MaxMeshBones = 24;

struct Vertex {
    Vec3 Position;
    Vec3 Normal{0.0f, 1.0f, 0.0f};
    Vec2 Uv{0.0f};
    PackedColor Tint;
    std::uint8_t Bone = 0;     ///< The one bone that carries the vertex.
    std::uint8_t Textured = 0; ///< 255 where the material's image applies.
    std::uint8_t Gloss = 0;    ///< Strength of the highlight.
    std::uint8_t Glow = 0;     ///< 255 is never in shade.
};

/// Triangles, clockwise when seen from the front.
struct Geometry {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

/// How finely round shapes are divided.
enum class MeshDetail {
    Close,      ///< For portraits.
    Near,       ///< For what is large on the screen.
    Distant,    ///< For what is small on it.
    Far,        ///< For what is smaller still: as round to the eye at its size as Distant is at its largest.
    Silhouette, ///< For shadows.
};

/// A 3D shape, always held by a shared_ptr. A generated one runs its recipe once for each level of detail at which it
/// is drawn, and so costs nothing in a run that draws nothing.
class Mesh {
public:
    using Recipe = std::function<void(MeshBuilder&)>;

    /// A ball that contains the mesh.
    struct Extent {
        Vec3 Center{0.0f};
        float Radius = 0.0f;
    };

    explicit Mesh(Recipe recipe) : _recipe(std::move(recipe)) {}

    static std::shared_ptr<Mesh> Generated(Recipe recipe) { return std::make_shared<Mesh>(std::move(recipe)); }

    const Geometry& At(MeshDetail detail) const;
    const Extent& BoundingBall() const;

private:
    Recipe _recipe;
    mutable std::array<std::optional<Geometry>, 5> _levels;
    mutable std::optional<Extent> _extent;
};

} // namespace Engine
