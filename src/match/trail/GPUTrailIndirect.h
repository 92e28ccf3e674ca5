#pragma once

#include "engine/core/Ref.h"
#include "match/trail/GPUTrailBase.h"

#include <map>
#include <optional>

namespace Engine {
class Camera;
} // namespace Engine

namespace Game {

/// Many trails in one component, each given one input a frame by a subclass: "AddNode" stores them, "CreateWidth"
/// makes every trail's vertices.
class GPUTrailIndirect : public GPUTrailBase {
public:
    /// Per trail: 8 bytes.
    struct Trail {
        float startTime = 0.0f;
        std::int32_t totalInputNum = 0;
    };
    static_assert(sizeof(Trail) == 8);

    /// This frame's input of one trail: 28 bytes.
    struct InputData {
        Engine::Vec3 position{};
        Engine::Vec4 color{};
    };
    static_assert(sizeof(InputData) == 28);

    GPUTrailIndirect() { Program = "gputrailindirect"; }

protected:
    void HandleCreated() override;
    void ReleaseBuffer() override;
    void UpdateVertex() override;

    /// Fills this frame's input, one entry for each trail, through `Upload`; false when there is none.
    virtual bool UpdateInputBuffer() = 0;
    void Upload(std::span<const InputData> inputs);

    std::shared_ptr<Engine::GpuBuffer> _inputBuffer, _trailBuffer;
};

/// Many trails, each camera drawing only those that it sees, counted on the device and drawn indirectly.
class GPUTrailIndirectCulling : public GPUTrailIndirect {
public:
    std::string CullingProgram = "gputrailculling"; ///< "ClearIsInView", "UpdateIsInView", "UpdateTrailAppend".
    bool CullingEnable = true;

    /// What one camera sees.
    struct Data {
        std::shared_ptr<Engine::GpuBuffer> TrailIsInViews;       ///< A flag a trail.
        std::shared_ptr<Engine::GpuBuffer> TrailIsInViewsAppend; ///< The indices of those in view.
        std::shared_ptr<Engine::GpuBuffer> TrailIsInViewArgs;    ///< The indirect draw's counts.
    };

    /// The cameras seen so far; one seen once has no data until the next frame.
    int CameraCount() const { return static_cast<int>(_cameraDatas.size()); }

protected:
    void ReleaseBuffer() override;
    void HandleLateFrame() override;
    void OnRenderObjectInternal(Engine::RenderQueue& queue, const Engine::Viewpoint& viewpoint) const override;

private:
    Data MakeData();
    void UpdateData(const Engine::Camera& camera, const Data& data);

    struct Seen {
        Engine::Ref<Engine::Camera> Camera;
        std::optional<Data> Buffers;
    };

    mutable std::map<const Engine::Camera*, Seen> _cameraDatas;
};

} // namespace Game
