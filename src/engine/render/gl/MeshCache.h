#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

#include <map>

namespace Engine {

/// The graphics driver's copies of the meshes in use, and of one picture's loose triangles.
class MeshCache {
public:
    /// Draws the mesh with the current program, uploading it first if it is new.
    void Draw(const std::shared_ptr<Mesh>& mesh, MeshDetail detail);

    void UploadLoose(const std::vector<Vertex>& vertices);
    void DrawLoose(int firstVertex, int vertexCount) const;

    /// Frees the copies of meshes that no longer exist.
    void Sweep();

private:
    struct Buffers {
        GlObject Layout;
        GlObject Vertices;
        GlObject Indices;
    };

    /// Leaves the new buffers bound.
    static Buffers MakeBuffers();

    std::map<std::weak_ptr<Mesh>, std::map<MeshDetail, Buffers>, std::owner_less<>> _meshes;
    Buffers _loose = MakeBuffers();
};

} // namespace Engine
