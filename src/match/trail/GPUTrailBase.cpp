/*
 * A trail is a ring of nodes on the GPU that compute steps widen into a ribbon of vertices. Each
 * late frame calls UpdateVertex, whose steps Queue gathers in one group per frame. Submit later
 * hands the index upload and all waiting groups to the render queue, oldest first, and then draws.
 * GPUTrail supplies the points of a single trail by following its owner's position. HandleCreated
 * must have made the buffers before any of this runs.
 */
#include "match/trail/GPUTrailBase.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Game {

using namespace Engine;

void GPUTrailBase::OnDisable() {
    Renderer::OnDisable();
    // Swaps the buffers for new ones, so nodes written and steps queued before the disabling are
    // dropped.
    HandleCreated();
}

void GPUTrailBase::OnDestroy() {
    ReleaseBuffer();
    _material.reset();
}

void GPUTrailBase::HandleCreated() {
    ReleaseBuffer();
    // Rounded up, so the ring has room for every node of a full lifetime: a Life of 0.5 at 60
    // inputs per second needs 30 nodes, and 3.3 would need 4.
    _nodeNumPerTrail = static_cast<int>(std::ceil(Life * InputPerSec));
    InitBuffer();
    // A copy of its own, so changes to it do not reach the shared material.
    _material = std::make_shared<Material>(MaterialShared ? *MaterialShared : Material{});
}

void GPUTrailBase::InitBuffer() {
    const int nodes = TrailNumMax() * _nodeNumPerTrail;
    _nodeBuffer = std::make_shared<GpuBuffer>(nodes, static_cast<int>(sizeof(Node)));
    // Two vertices for each node, one for either edge of the ribbon.
    _vertexBuffer = std::make_shared<GpuBuffer>(2 * nodes, static_cast<int>(sizeof(Vertex)));
    const int indices = std::max(IndexNumPerTrail(), 0);
    // Holds one element at least, even when the trail is too short to have a segment.
    _indexBuffer = std::make_shared<GpuBuffer>(std::max(indices, 1), static_cast<int>(sizeof(std::uint32_t)));

    std::vector<std::uint32_t> list;
    list.reserve(static_cast<std::size_t>(indices));
    // Two triangles join each node to the next. Segment 0 gives 0, 1, 2 and 2, 1, 3; segment 1
    // starts at vertex 2. Four nodes make three segments and 18 indices, and fewer than two make
    // none.
    for (std::uint32_t segment = 0; static_cast<int>(segment) + 1 < _nodeNumPerTrail; ++segment) {
        const std::uint32_t left = 2 * segment;
        list.insert(list.end(), {left, left + 1, left + 2, left + 2, left + 1, left + 3});
    }
    _setup.clear();
    _setup.emplace_back(GpuUpload{_indexBuffer, 0, GpuBytes(std::span<const std::uint32_t>(list))});
}

void GPUTrailBase::ReleaseBuffer() {
    _nodeBuffer.reset();
    _vertexBuffer.reset();
    _indexBuffer.reset();
    _setup.clear();
    _pending.clear();
}

Vec3 GPUTrailBase::ToOrthographicCameraDir() {
    const Camera* camera = Camera::Main();
    return camera ? -camera->Owner().Forward() : Vec3{};
}

Vec3 GPUTrailBase::CameraPos() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Owner().Position() : Vec3{};
}

void GPUTrailBase::HandleLateFrame() {
    const float frameTime = Time::DeltaTime();
    // The fraction left from the last frame is carried over. At 1.5 inputs a frame, the value is
    // 1.5, then 2.0, so the whole inputs are 1 and then 2 and none are lost.
    _inputNumCurrent = frameTime * InputPerSec + (_inputNumCurrent - std::floor(_inputNumCurrent));
    // Closed before UpdateVertex, so the first step queued there opens a new group.
    _frameOpen = false;
    UpdateVertex();
    // A frame's work waits for a picture; beyond a whole ring of frames, the oldest can only be overwritten.
    while (static_cast<int>(_pending.size()) > std::max(_nodeNumPerTrail, 1))
        _pending.pop_front();
}

GpuParameters GPUTrailBase::SetCommonParameterForCS() const {
    GpuParameters parameters;
    parameters.Set("_TrailNum", TrailNumMax());
    parameters.Set("_NodeNumPerTrail", _nodeNumPerTrail);
    parameters.Set("_InputNodeNum", std::min(InputNumMax, static_cast<int>(std::floor(_inputNumCurrent))));
    parameters.Set("_MinNodeDistance", MinNodeDistance);
    parameters.Set("_Time", static_cast<float>(Time::GameTime()));
    parameters.Set("_Life", Life);
    parameters.Set("_ToCameraDir", IsCameraOrthographic() ? ToOrthographicCameraDir() : Vec3{});
    parameters.Set("_CameraPos", CameraPos());
    parameters.Set("_StartWidth", StartWidth);
    parameters.Set("_EndWidth", EndWidth);
    return parameters;
}

void GPUTrailBase::Queue(GpuStep step) {
    // Only the first step of a frame adds a group; later ones join it. Steps belong inside
    // UpdateVertex, because Submit empties the groups without closing the frame.
    if (!std::exchange(_frameOpen, true))
        _pending.emplace_back();
    _pending.back().push_back(std::move(step));
}

void GPUTrailBase::SetCommonMaterialParam(GpuParameters& parameters) const {
    parameters.Set("_VertexNumPerTrail", 2 * _nodeNumPerTrail);
    parameters.Set("_IndexBuffer", _indexBuffer);
    parameters.Set("_VertexBuffer", _vertexBuffer);
}

void GPUTrailBase::Submit(RenderQueue& queue, const Viewpoint& viewpoint) const {
    // The index upload goes first, as the draw reads that buffer. A moved-from vector has no
    // promised content, hence the clear. A second Submit before the next frame finds no work left
    // but still draws.
    std::vector<GpuStep> work = std::move(_setup);
    _setup.clear();
    for (std::vector<GpuStep>& frame : _pending)
        work.insert(work.end(), std::make_move_iterator(frame.begin()), std::make_move_iterator(frame.end()));
    _pending.clear();
    queue.AddGpuWork(std::move(work));
    // The compute work above is handed over even with Draw off, so the trail stays current while
    // hidden.
    if (Draw)
        OnRenderObjectInternal(queue, viewpoint);
}

void GPUTrailBase::OnRenderObjectInternal(RenderQueue& queue, const Viewpoint&) const {
    DrawTrails(queue, {}, {}, nullptr);
}

void GPUTrailBase::DrawTrails(RenderQueue& queue, std::vector<std::string> keywords, GpuParameters parameters,
                              std::shared_ptr<GpuBuffer> arguments) const {
    SetMaterialParam(parameters);
    SetCommonMaterialParam(parameters);
    // The vertex count is the number of indices, since the index and vertex buffers are passed as
    // parameters, and each trail is one instance.
    queue.AddGpuDraw({.Surface = _material,
                      .Program = DrawProgram,
                      .Keywords = std::move(keywords),
                      .Parameters = std::move(parameters),
                      .VerticesPerInstance = IndexNumPerTrail(),
                      .Instances = TrailNumMax(),
                      .Arguments = std::move(arguments)});
}

// One trail

void GPUTrail::OnStart() {
    // Starting from the owner's position keeps the first segment from reaching back to some other
    // point.
    _posLog = {Owner().Position()};
}

void GPUTrail::HandleCreated() {
    GPUTrailBase::HandleCreated();
    // InputNumMax bounds the points that UpdateVertex makes in a frame, so one upload fits.
    _inputBuffer = std::make_shared<GpuBuffer>(InputNumMax, static_cast<int>(sizeof(Node)));
}

void GPUTrail::ReleaseBuffer() {
    GPUTrailBase::ReleaseBuffer();
    _inputBuffer.reset();
}

void GPUTrail::UpdateVertex() {
    const float now = static_cast<float>(Time::GameTime());
    const float frameTime = Time::DeltaTime();
    const Vec3 position = Owner().Position();
    if (_posLog.empty())
        _posLog.push_back(position);
    // Smaller moves add nothing and leave the log alone, so slow movement adds up until it passes
    // the distance.
    if (glm::distance(position, _posLog.back()) > MinNodeDistance) {
        const int count =
            std::clamp(static_cast<int>(std::floor(frameTime * InputPerSec)), 1, std::max(InputNumMax, 1));
        // A frame of 0.0625 seconds at 64 inputs per second gives 4 points: LerpPos adds those at
        // 1/4, 1/2 and 3/4 of the way, and the current position is the fourth.
        if (count >= 2)
            LerpPos(count, now, frameTime, position);
        _newPoints.push_back({position, now, {}});
        // Logged after LerpPos, which takes the last entry as the previous position. Two entries
        // are kept, as the spline needs the one before that too.
        _posLog.push_back(position);
        while (_posLog.size() > 2)
            _posLog.erase(_posLog.begin());
    }
    // Runs without new points as well, so the ribbon is still updated while the owner stands
    // still.
    UpdateVertexWith(now);
    _newPoints.clear();
}

void GPUTrail::LerpPos(int count, float now, float frameTime, Vec3 position) {
    const float step = frameTime / static_cast<float>(count);
    const float base = now - frameTime;
    const Vec3 last = _posLog.back();
    for (int node = 1; node < count; ++node) {
        const float t = static_cast<float>(node) / static_cast<float>(count);
        // Until two positions are logged, the spline has no earlier point and a straight line is
        // used.
        const Vec3 point = Lerp == LerpType::Spline && _posLog.size() >= 2
                               ? GPUTrailSpline::CatmullRom(t, _posLog[_posLog.size() - 2], last, position)
                               : last + (position - last) * t;
        // The times are spread evenly over the frame, so the points in between do not all share
        // one age.
        _newPoints.push_back({point, base + step * static_cast<float>(node), {}});
    }
}

void GPUTrail::UpdateVertexWith(float now) {
    if (!_newPoints.empty()) {
        Queue(GpuUpload{_inputBuffer, 0, GpuBytes(std::span<const Node>(_newPoints))});
        // An index below zero means that no point has arrived yet, so the start time is taken
        // once, from the first.
        if (_totalInputIdx < 0)
            _startTime = now;
        _totalInputIdx += static_cast<int>(_newPoints.size());
    }
    if (_totalInputIdx < 0)
        return;
    GpuParameters parameters = SetCommonParameterForCS();
    parameters.Set("_InputNum", static_cast<int>(_newPoints.size()));
    parameters.Set("_TotalInputIdx", _totalInputIdx);
    parameters.Set("_BufferSize", _nodeNumPerTrail);
    parameters.Set("_StartTime", _startTime);
    parameters.Set("_InputBuffer", _inputBuffer);
    parameters.Set("_NodeBuffer", _nodeBuffer);
    parameters.Set("_VertexBuffer", _vertexBuffer);
    constexpr int GroupSize = 16;
    // Rounded up so the last nodes get a group too: 30 nodes give 45 / 16, which is 2 groups.
    Queue(GpuDispatch{Program, "CreateWidth", std::move(parameters), (_nodeNumPerTrail + GroupSize - 1) / GroupSize});
}

} // namespace Game
