#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <optional>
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

    /// The box in the world that holds the mesh as it is drawn now, each part where its bone holds it; none without a
    /// shape to show.
    std::optional<Bounds> WorldBounds() const;

private:
    /// Where each bone places its part of the mesh, in the order of `Bones`.
    std::vector<Mat4> BoneMatrices() const;
};

} // namespace Engine
