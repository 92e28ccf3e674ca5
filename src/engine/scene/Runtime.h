#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>

namespace Engine {

/// One run of the engine; only one exists at a time. Its end destroys the scene, the routines and then every `Global`.
class Runtime {
public:
    struct Settings {
        std::uint64_t Seed = 0;
        /// With this, the calendar starts here and follows the engine's clock instead of the system's.
        std::optional<DateTime> CalendarStart;
    };

    explicit Runtime(const Settings& settings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame that is `seconds` of real time long.
    void RunFrame(double seconds);

    /// Lets real time pass without a frame, as it does in the background. The next frame's real length includes it.
    void Idle(double seconds);

    /// These tell the components, and do nothing when the state is already so.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

    bool Paused() const { return _paused; }

    /// True from the moment the runtime begins to destroy the scene for good.
    static bool IsEnding();

private:
    void RunPhysicsSteps();

    double _idleSeconds = 0;
    bool _paused = false;
    bool _focused = true;
    bool _quit = false;
};

} // namespace Engine
