#pragma once

#include "engine/render/GpuWork.h"
#include "engine/render/Renderer.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Game {

/// A ribbon trail whose geometry the graphics device computes: the nodes of each trail live in a device buffer, a
/// device program turns them into two vertices each, and one draw shows them. The work of a frame waits for the next
/// picture that is really drawn; where the device runs no programs of its own nothing is drawn.
class GPUTrailBase : public Engine::Renderer {
public:
    enum class LerpType { None = 0, Spline = 1 };

    /// One node, as the device programs read it: 32 bytes.
    struct Node {
        Engine::Vec3 pos{};
        float time = 0.0f; ///< Seconds of game time.
        Engine::Vec4 color{};
    };
    static_assert(sizeof(Node) == 32);

    /// One corner of the ribbon: 36 bytes.
    struct Vertex {
        Engine::Vec3 pos{};
        Engine::Vec2 uv{};
        Engine::Vec4 color{};
    };
    static_assert(sizeof(Vertex) == 36);

    std::string Program = "gputrail"; ///< The compute program in assets/shaders, with the kernel "CreateWidth".
    std::string DrawProgram = "gputrail";
    std::shared_ptr<Engine::Material> MaterialShared; ///< Each trail draws with a copy of its own.
    float Life = 10.0f;                               ///< Seconds that the trail reaches back.
    float InputPerSec = 60.0f;                        ///< Nodes a second that it aims at.
    int InputNumMax = 5;                              ///< Most nodes added in one frame.
    LerpType Lerp = LerpType::Spline;
    float MinNodeDistance = 0.1f; ///< How far its object must move before nodes are added.
    float StartWidth = 1.0f;
    float EndWidth = 1.0f;
    bool Draw = true;

    virtual int TrailNumMax() const = 0;

    int NodeNumPerTrail() const { return _nodeNumPerTrail; }
    int IndexNumPerTrail() const { return 6 * _nodeNumPerTrail - 6; }
    const std::shared_ptr<Engine::GpuBuffer>& NodeBuffer() const { return _nodeBuffer; }
    const std::shared_ptr<Engine::GpuBuffer>& VertexBuffer() const { return _vertexBuffer; }
    const std::shared_ptr<Engine::Material>& DrawingMaterial() const { return _material; }

    /// The device work waiting for the next picture, frame by frame.
    const std::deque<std::vector<Engine::GpuStep>>& PendingWork() const { return _pending; }

    void OnCreate() override { HandleCreated(); }
    void OnDisable() override;
    void OnLateUpdate() override { HandleLateFrame(); }
    void OnDestroy() override;
    void Submit(Engine::RenderQueue& queue, const Engine::Viewpoint& viewpoint) const override;

protected:
    virtual void HandleCreated();
    virtual void InitBuffer();
    virtual void ReleaseBuffer();
    /// Our cameras all have a perspective lens.
    static bool IsCameraOrthographic() { return false; }
    static Engine::Vec3 ToOrthographicCameraDir();
    static Engine::Vec3 CameraPos();
    virtual void HandleLateFrame();
    virtual void UpdateVertex() = 0;
    virtual void SetMaterialParam(Engine::GpuParameters&) const {}
    void SetCommonMaterialParam(Engine::GpuParameters& parameters) const;
    virtual void OnRenderObjectInternal(Engine::RenderQueue& queue, const Engine::Viewpoint& viewpoint) const;

    /// The parameters that every dispatch is given.
    Engine::GpuParameters SetCommonParameterForCS() const;

    /// Adds steps to this frame's work.
    void Queue(Engine::GpuStep step);

    /// Draws the trails with `keywords` on, counted by `arguments` when it is given.
    void DrawTrails(Engine::RenderQueue& queue, std::vector<std::string> keywords, Engine::GpuParameters parameters,
                    std::shared_ptr<Engine::GpuBuffer> arguments) const;

    int _nodeNumPerTrail = 0;
    float _inputNumCurrent = 0.0f;
    std::shared_ptr<Engine::GpuBuffer> _nodeBuffer, _vertexBuffer, _indexBuffer;
    std::shared_ptr<Engine::Material> _material;

private:
    /// The index list's upload, ahead of all other work.
    mutable std::vector<Engine::GpuStep> _setup;
    mutable std::deque<std::vector<Engine::GpuStep>> _pending;
    bool _frameOpen = false;
};

/// Curved filling between positions.
struct GPUTrailSpline {
    /// `start` at t = 0 and `end` at t = 1, leaving `start` along half of (end − prev).
    static Engine::Vec3 CatmullRom(float t, Engine::Vec3 prev, Engine::Vec3 start, Engine::Vec3 end) {
        return start + 0.5f * (t * (end - prev) + t * t * (prev - 2.0f * start + end));
    }
};

/// One trail behind its own object.
class GPUTrail : public GPUTrailBase {
public:
    int TrailNumMax() const override { return 1; }
    int TotalInputIdx() const { return _totalInputIdx; } ///< Nodes added so far, less one.

    void OnStart() override;

protected:
    void HandleCreated() override;
    void ReleaseBuffer() override;
    void UpdateVertex() override;

private:
    void LerpPos(int count, float now, float frameTime, Engine::Vec3 position);
    void UpdateVertexWith(float now);

    std::vector<Engine::Vec3> _posLog;
    int _totalInputIdx = -1;
    std::shared_ptr<Engine::GpuBuffer> _inputBuffer;
    float _startTime = 0.0f;
    std::vector<Node> _newPoints;
};

} // namespace Game
