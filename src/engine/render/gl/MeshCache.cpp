/*
 * Uploads each form of a mesh when it is first drawn and reuses that copy afterwards. Loose
 * triangles share one buffer that UploadLoose refills, so it has to run before the DrawLoose calls
 * that read from it.
 */
#include "engine/render/gl/MeshCache.h"

#include "engine/render/gl/GlBuffers.h"

#include <cstddef>

namespace Engine {

void MeshCache::Draw(const std::shared_ptr<Mesh>& mesh, MeshDetail detail) {
    const Geometry& geometry = mesh->At(detail);
    Buffers& buffers = _meshes[mesh][detail];
    // The lookup adds an empty entry for a new mesh or form, and its layout of 0 shows that
    // nothing is uploaded yet.
    if (buffers.Layout == 0) {
        buffers = MakeBuffers();
        // Both fills rely on MakeBuffers having left the new buffers bound.
        FillBuffer(GL_ARRAY_BUFFER, geometry.Vertices, GL_STATIC_DRAW);
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.Indices, GL_STATIC_DRAW);
    }
    glBindVertexArray(buffers.Layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry.Indices.size()), GL_UNSIGNED_INT, nullptr);
}

void MeshCache::UploadLoose(const std::vector<Vertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, _loose.Vertices);
    FillBuffer(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
}

void MeshCache::DrawLoose(int firstVertex, int vertexCount) const {
    glBindVertexArray(_loose.Layout);
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

void MeshCache::Sweep() {
    std::erase_if(_meshes, [](const auto& entry) { return entry.first.expired(); });
}

MeshCache::Buffers MeshCache::MakeBuffers() {
    Buffers buffers{GlObject::VertexArray(), GlObject::Buffer(), GlObject::Buffer()};
    glBindVertexArray(buffers.Layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices);
    // The order here sets the shader locations, from 0 for Position to 4 for Bone. Bone bytes are
    // scaled too: 3 arrives as 3/255.
    DescribeVertices(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, Position)},
                                      {3, GL_FLOAT, offsetof(Vertex, Normal)},
                                      {2, GL_FLOAT, offsetof(Vertex, Uv)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Bone)}});
    return buffers;
}

} // namespace Engine
