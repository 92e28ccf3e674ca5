/*
 * Gathers what is to be drawn, dropping meshes, triangles and GPU draws that have no material.
 * Loose triangles share one vertex array, and each loose item marks a run of it with a single
 * material. Clear empties all the lists together, so that no item refers to vertices that are
 * gone.
 */
#include "engine/render/RenderQueue.h"

namespace Engine {

void RenderQueue::Clear() {
    _meshes.clear();
    _looseItems.clear();
    _looseVertices.clear();
    _gpuWork.clear();
    _gpuDraws.clear();
}

void RenderQueue::AddGpuWork(std::vector<GpuStep> steps) {
    _gpuWork.insert(_gpuWork.end(), std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
}

void RenderQueue::AddGpuDraw(GpuDraw draw) {
    if (draw.Surface)
        _gpuDraws.push_back(std::move(draw));
}

void RenderQueue::Add(MeshItem item) {
    if (item.Shape && item.Surface) {
        _meshes.push_back(std::move(item));
    }
}

void RenderQueue::AddQuad(const std::shared_ptr<Material>& material, const std::array<Vertex, 4>& corners) {
    // The corners must go round the quad, as both triangles share the diagonal from 0 to 2.
    AddTriangle(material, {corners[0], corners[1], corners[2]});
    AddTriangle(material, {corners[0], corners[2], corners[3]});
}

void RenderQueue::AddTriangle(const std::shared_ptr<Material>& material, const std::array<Vertex, 3>& corners) {
    if (!material) {
        return;
    }
    // Only the last item is compared, which keeps the order of submission: materials A, B, A make
    // three items, not two.
    if (_looseItems.empty() || _looseItems.back().Surface != material) {
        _looseItems.push_back({.Surface = material, .FirstVertex = static_cast<int>(_looseVertices.size())});
    }
    _looseItems.back().VertexCount += static_cast<int>(corners.size());
    _looseVertices.insert(_looseVertices.end(), corners.begin(), corners.end());
}

} // namespace Engine
