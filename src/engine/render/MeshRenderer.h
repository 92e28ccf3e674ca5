#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

class Mesh;

/// Shows a mesh at its object's place or, with bones, each part of it where its bone is.
class MeshRenderer : public Renderer {
public:
    struct Bone {
        Ref<SceneObject> Joint;
        Vec3 RestPosition; ///< Where the joint is in the mesh, which is modelled with every joint unrotated.
    };

    std::shared_ptr<Mesh> Shape;
    std::vector<Bone> Bones; ///< Indexed by `MeshShape::OnBone`; at most `MaxMeshBones`.
    bool CastsShadow = false;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> surface, bool castsShadow = false);

    void Submit(RenderQueue& queue, const Viewpoint& viewpoint) const override;
};

} // namespace Engine
