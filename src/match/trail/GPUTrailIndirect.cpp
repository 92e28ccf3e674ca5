/*
 * Queues the device work that adds one node to each trail and rebuilds the ribbon vertices and,
 * with culling on, the work that finds which trails each known camera sees. The draw and the late
 * frame meet in a map of cameras: a draw enters a camera it has not met, a later late frame gives
 * it buffers and queues its culling, and draws after that use the resulting index list and counts.
 * Steps are only queued here, so their order decides what each dispatch reads.
 */
#include "match/trail/GPUTrailIndirect.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Game {

using namespace Engine;

namespace {

constexpr int GroupSize = 32;

// Rounds up so that a partly filled last group still runs: 33 threads give (33 + 31) / 32 = 2
// groups, 32 give 1. Those 2 groups run 64 threads, so a kernel can get ids past the count.
int Groups(int threads) {
    return (threads + GroupSize - 1) / GroupSize;
}

} // namespace

void GPUTrailIndirect::HandleCreated() {
    GPUTrailBase::HandleCreated();
    _trailBuffer = std::make_shared<GpuBuffer>(TrailNumMax(), static_cast<int>(sizeof(Trail)));
    _inputBuffer = std::make_shared<GpuBuffer>(TrailNumMax(), static_cast<int>(sizeof(InputData)));
}

void GPUTrailIndirect::ReleaseBuffer() {
    GPUTrailBase::ReleaseBuffer();
    _inputBuffer.reset();
    _trailBuffer.reset();
}

// Entry i belongs to trail i. "AddNode" is dispatched over all trails, however short the span is.
void GPUTrailIndirect::Upload(std::span<const InputData> inputs) {
    Queue(GpuUpload{_inputBuffer, 0, GpuBytes(inputs)});
}

void GPUTrailIndirect::UpdateVertex() {
    const GpuParameters common = SetCommonParameterForCS();
    // This call queues the upload, so it must come before "AddNode". Without input neither
    // dispatch is queued and the vertices stay as they were.
    if (!UpdateInputBuffer())
        return;
    GpuParameters add = common;
    add.Set("_InputBuffer", _inputBuffer);
    add.Set("_TrailBufferW", _trailBuffer);
    add.Set("_NodeBufferW", _nodeBuffer);
    Queue(GpuDispatch{Program, "AddNode", std::move(add), Groups(TrailNumMax())});
    GpuParameters width = common;
    width.Set("_TrailBuffer", _trailBuffer);
    width.Set("_NodeBuffer", _nodeBuffer);
    width.Set("_VertexBuffer", _vertexBuffer);
    // One thread a node, where "AddNode" has one a trail: 100 trails of 60 nodes make 6000
    // threads, in 188 groups. It reads the nodes just written, so it is queued second.
    Queue(GpuDispatch{Program, "CreateWidth", std::move(width), Groups(TrailNumMax() * _nodeNumPerTrail)});
}

void GPUTrailIndirectCulling::ReleaseBuffer() {
    GPUTrailIndirect::ReleaseBuffer();
    // Forgets the cameras too, so each must be met again by a draw before it gets new buffers.
    _cameraDatas.clear();
}

GPUTrailIndirectCulling::Data GPUTrailIndirectCulling::MakeData() {
    Data data{
        std::make_shared<GpuBuffer>(TrailNumMax(), static_cast<int>(sizeof(std::uint32_t))),
        std::make_shared<GpuBuffer>(TrailNumMax(), static_cast<int>(sizeof(std::uint32_t)), GpuBuffer::Kind::Append),
        std::make_shared<GpuBuffer>(4, static_cast<int>(sizeof(std::uint32_t)), GpuBuffer::Kind::IndirectArguments)};
    // With 60 nodes a trail the first count is 6 * 60 - 6 = 354. The second is only a starting
    // value, which `UpdateData` overwrites with the number of trails in view.
    const std::array<std::uint32_t, 4> arguments{static_cast<std::uint32_t>(IndexNumPerTrail()), 1, 0, 0};
    Queue(GpuUpload{data.TrailIsInViewArgs, 0, GpuBytes(std::span<const std::uint32_t>(arguments))});
    return data;
}

void GPUTrailIndirectCulling::HandleLateFrame() {
    GPUTrailIndirect::HandleLateFrame();
    if (!CullingEnable)
        return;
    // Drops cameras that are gone before the loop dereferences them, and with them keys that a new
    // camera at the same address could match.
    std::erase_if(_cameraDatas, [](const auto& entry) { return !entry.second.Camera; });
    for (auto& entry : _cameraDatas) {
        auto& seen = entry.second;
        if (!seen.Camera->Enabled() || !seen.Camera->Owner().ActiveInHierarchy())
            continue;
        if (!seen.Buffers)
            seen.Buffers = MakeData();
        UpdateData(*seen.Camera, *seen.Buffers);
    }
}

void GPUTrailIndirectCulling::UpdateData(const Camera& camera, const Data& data) {
    const GpuParameters common = SetCommonParameterForCS();
    GpuParameters clear = common;
    clear.Set("_IsInViewW", data.TrailIsInViews);
    Queue(GpuDispatch{CullingProgram, "ClearIsInView", std::move(clear), Groups(TrailNumMax())});

    // The side planes of the view, each turned inwards, from the rows of the projection.
    const Mat4 toClip = glm::transpose(camera.CurrentViewpoint().WorldToClip(camera.Aspect()));
    // glm indexes columns, so after the transpose toClip[i] is row i. Row 3 plus row 0 is the
    // plane w + x = 0, the left side; the others are right, bottom and top.
    const std::array<Vec4, 4> planes{toClip[3] + toClip[0], toClip[3] - toClip[0], toClip[3] + toClip[1],
                                     toClip[3] - toClip[1]};
    std::vector<float> normals(12);
    // Stored by component: plane 1 fills places 1, 5 and 9. The offsets are left out, since the
    // side planes of a perspective view all pass through the camera position passed below.
    for (std::size_t plane = 0; plane < planes.size(); ++plane) {
        const Vec3 normal = Math::Normalized(Vec3(planes[plane]));
        normals[plane] = normal.x;
        normals[plane + 4] = normal.y;
        normals[plane + 8] = normal.z;
    }
    GpuParameters inView = common;
    inView.Set("_CameraFrustumNormals", std::move(normals));
    inView.Set("_CameraPos", camera.Owner().Position());
    inView.Set("_IsInViewW", data.TrailIsInViews);
    inView.Set("_NodeBuffer", _nodeBuffer);
    Queue(GpuDispatch{CullingProgram, "UpdateIsInView", std::move(inView), Groups(TrailNumMax() * _nodeNumPerTrail)});

    // Without the reset, this frame's indices would be appended after the last frame's.
    Queue(GpuResetCounter{data.TrailIsInViewsAppend});
    GpuParameters append = common;
    append.Set("_IsInView", data.TrailIsInViews);
    append.Set("_IsInViewAppend", data.TrailIsInViewsAppend);
    Queue(GpuDispatch{CullingProgram, "UpdateTrailAppend", std::move(append), Groups(TrailNumMax())});
    // Byte offset 4 is the second count: with 7 trails in view the arguments become 354, 7, 0, 0.
    Queue(GpuCopyCounter{data.TrailIsInViewsAppend, data.TrailIsInViewArgs, sizeof(std::uint32_t)});
}

void GPUTrailIndirectCulling::OnRenderObjectInternal(RenderQueue& queue, const Viewpoint& viewpoint) const {
    if (!CullingEnable || IsCameraOrthographic() || !viewpoint.Source) {
        GPUTrailIndirect::OnRenderObjectInternal(queue, viewpoint);
        return;
    }
    const auto seen = _cameraDatas.find(viewpoint.Source);
    if (seen == _cameraDatas.end()) {
        // Only notes the camera and draws nothing this time. The map is mutable because this const
        // method has to fill it.
        _cameraDatas.emplace(viewpoint.Source, Seen{const_cast<Camera*>(viewpoint.Source), std::nullopt});
        return;
    }
    const auto& buffers = seen->second.Buffers;
    if (!buffers)
        return;
    GpuParameters parameters;
    parameters.Set("_TrailIndexBuffer", buffers->TrailIsInViewsAppend);
    DrawTrails(queue, {"GPUTRAIL_TRAIL_INDEX_ON"}, std::move(parameters), buffers->TrailIsInViewArgs);
}

} // namespace Game
