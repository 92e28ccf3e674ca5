#pragma once

#include "engine/render/RenderQueue.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderFamily.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

/// Runs the device work of a picture and draws the triangles that it made. Where the device cannot run programs of
/// its own, both do nothing, and say so once.
class GpuPass {
public:
    GpuPass();

    void Run(const std::vector<GpuStep>& steps);
    void Draw(const GpuDraw& draw, const Mat4& worldToClip);

    /// Frees the device copies of buffers that no longer exist.
    void Sweep();

private:
    /// An append buffer keeps its counter in its first 16 bytes, ahead of its elements.
    GLuint Device(const std::shared_ptr<GpuBuffer>& buffer);
    GLuint Kernel(const std::string& program, const std::string& kernel);
    void Bind(GLuint program, const GpuParameters& parameters);

    void Execute(const GpuUpload& step);
    void Execute(const GpuDispatch& step);
    void Execute(const GpuResetCounter& step);
    void Execute(const GpuCopyCounter& step);

    bool _available = false;
    std::map<std::weak_ptr<GpuBuffer>, GlObject, std::owner_less<>> _buffers;
    std::map<std::string, GlObject, std::less<>> _kernels;
    std::map<std::string, ShaderFamily, std::less<>> _drawPrograms;
    GlObject _noVertices = GlObject::VertexArray();
};

} // namespace Engine
