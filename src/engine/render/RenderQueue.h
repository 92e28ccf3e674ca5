#pragma once

#include "engine/render/GpuWork.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <span>

namespace Engine {

/// Everything that goes into one 3D picture. Filling it involves no graphics driver.
class RenderQueue {
public:
    /// A mesh at a place in the world.
    struct MeshItem {
        std::shared_ptr<Mesh> Shape;
        std::shared_ptr<Material> Surface;
        Mat4 ToWorld{1.0f};      ///< With bones, this only says roughly where the mesh is.
        std::vector<Mat4> Bones; ///< From the mesh's space to the world, for each bone; empty for a rigid mesh.
        bool CastsShadow = false;
        int Source = 0; ///< The instance id of what submitted it, by which the next picture knows it again; 0 for none.
    };

    /// World-space triangles that were made for this picture alone.
    struct LooseItem {
        std::shared_ptr<Material> Surface;
        int FirstVertex = 0;
        int VertexCount = 0;
    };

    void Clear();

    /// An item without a mesh or a material is left out.
    void Add(MeshItem item);

    /// A world-space quad, seen from both sides; the corners go round it.
    void AddQuad(const std::shared_ptr<Material>& material, const std::array<Vertex, 4>& corners);
    void AddTriangle(const std::shared_ptr<Material>& material, const std::array<Vertex, 3>& corners);

    /// Device work that must run before this picture, and what it draws.
    void AddGpuWork(std::vector<GpuStep> steps);
    void AddGpuDraw(GpuDraw draw);

    const std::vector<MeshItem>& Meshes() const { return _meshes; }
    const std::vector<GpuStep>& GpuWork() const { return _gpuWork; }
    const std::vector<GpuDraw>& GpuDraws() const { return _gpuDraws; }
    const std::vector<LooseItem>& LooseItems() const { return _looseItems; }
    const std::vector<Vertex>& LooseVertices() const { return _looseVertices; }

private:
    std::vector<MeshItem> _meshes;
    std::vector<LooseItem> _looseItems;
    std::vector<Vertex> _looseVertices;
    std::vector<GpuStep> _gpuWork;
    std::vector<GpuDraw> _gpuDraws;
};

/// A corner of a loose, textured triangle.
inline Vertex TexturedVertex(Vec3 position, Vec2 uv, const Color& tint) {
    return {.Position = position, .Uv = uv, .Tint = tint, .Textured = PackedColor::ToByte(1.0f)};
}

} // namespace Engine
