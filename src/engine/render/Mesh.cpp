/*
 * Builds a mesh's geometry by running its recipe on first use of each level of detail, and keeps
 * the result for later calls. The bounding ball is measured once, on the Distant level, which it
 * builds if need be.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace Engine {

const Geometry& Mesh::At(MeshDetail detail) const {
    std::optional<Geometry>& level = _levels[static_cast<std::size_t>(detail)];
    if (!level) {
        MeshBuilder builder(detail);
        _recipe(builder);
        level = builder.Finish();
    }
    return *level;
}

const Mesh::Extent& Mesh::BoundingBall() const {
    if (_extent) {
        return *_extent;
    }

    const std::vector<Vertex>& vertices = At(MeshDetail::Distant).Vertices;
    Vec3 min = vertices.empty() ? Vec3(0.0f) : vertices.front().Position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    Extent extent{.Center = (min + max) / 2.0f};
    for (const Vertex& vertex : vertices) {
        // Centred on the box's middle, the radius reaches the farthest vertex; without vertices
        // both stay zero.
        extent.Radius = std::max(extent.Radius, glm::distance(extent.Center, vertex.Position));
    }
    return _extent.emplace(extent);
}

} // namespace Engine
