#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> surface, bool castsShadow)
    : Shape(std::move(shape)), CastsShadow(castsShadow) {
    Surface = std::move(surface);
}

void MeshRenderer::Submit(RenderQueue& queue, const Viewpoint& /*viewpoint*/) const {
    RenderQueue::MeshItem item{.Shape = Shape,
                               .Surface = Surface,
                               .ToWorld = Owner().WorldMatrix(),
                               .CastsShadow = CastsShadow,
                               .Source = InstanceId()};
    item.Bones = BoneMatrices();
    // A ragdoll leaves its object behind, so the first bone says best where the mesh is.
    if (!item.Bones.empty())
        item.ToWorld = item.Bones.front();
    queue.Add(std::move(item));
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
    if (!Shape)
        return std::nullopt;
    // The level of detail that the bounding ball is measured on: a finer one differs only along its curves.
    const std::vector<Vertex>& vertices = Shape->At(MeshDetail::Distant).Vertices;
    if (vertices.empty())
        return std::nullopt;
    const std::vector<Mat4> bones = BoneMatrices();
    const Mat4 toWorld = Owner().WorldMatrix();
    const auto place = [&](const Vertex& vertex) {
        const Mat4& matrix = bones.empty() ? toWorld : bones[std::min<size_t>(vertex.Bone, bones.size() - 1)];
        return Vec3(matrix * Vec4(vertex.Position, 1.0f));
    };
    const Vec3 first = place(vertices.front());
    Bounds bounds{first, first};
    for (const Vertex& vertex : vertices)
        bounds.Include(place(vertex));
    return bounds;
}

std::vector<Mat4> MeshRenderer::BoneMatrices() const {
    std::vector<Mat4> matrices;
    matrices.reserve(Bones.size());
    for (const Bone& bone : Bones)
        matrices.push_back(glm::translate(bone.Joint->WorldMatrix(), -bone.RestPosition));
    return matrices;
}

} // namespace Engine
