#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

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
    item.Bones.reserve(Bones.size());
    for (const Bone& bone : Bones)
        item.Bones.push_back(glm::translate(bone.Joint->WorldMatrix(), -bone.RestPosition));
    // A ragdoll leaves its object behind, so the first bone says best where the mesh is.
    if (!item.Bones.empty())
        item.ToWorld = item.Bones.front();
    queue.Add(std::move(item));
}

} // namespace Engine
