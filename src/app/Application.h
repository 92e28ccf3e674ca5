#pragma once

#include "app/Options.h"
#include "app/Profile.h"
#include "engine/scene/Runtime.h"
#include "standins/Environment.h"

#include <memory>

namespace StandIns {
class LocalBackend;
class NetworkStandIn;
} // namespace StandIns

namespace App {

/// The one place where the game is put together, for the window and for the driver alike: profile, engine, outside
/// services, backend and scene. Whoever owns it supplies the frames.
class Application {
public:
    /// Throws when the game cannot start.
    explicit Application(const Options& options);

    /// A clean quit: the game is told, and saves.
    ~Application();

    /// Lets that much real time pass: one frame or, while paused, only the requests on their way.
    void RunFrame(double seconds);

    Engine::Runtime& Runtime() { return _runtime; }
    StandIns::Environment& Services() { return _services; }
    void SetConnected(bool connected);

private:
    void InstallServices(const Options& options);

    /// The address of the backend that was named, or else of a local one started for the purpose.
    std::string ChooseBackend(const Options& options);

    Profile _profile;
    StandIns::Environment _services;
    std::unique_ptr<StandIns::LocalBackend> _localBackend;
    Engine::Ref<StandIns::NetworkStandIn> _network;
    Engine::Runtime _runtime; ///< Last, so that the game ends before what it uses.
};

} // namespace App
