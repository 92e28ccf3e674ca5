#pragma once

#include "engine/core/Global.h"

#include <concepts>
#include <memory>

namespace Engine {

/// Holds the run's implementation of one interface. Use `Service` and `InstallService`.
template <class Interface>
struct ServiceSlot {
    std::unique_ptr<Interface> Installed = std::make_unique<Interface>();
};

/// The outside service behind `Interface`: `Service<Vibrator>().Vibrate()`.
/// Until one is installed this is the interface class itself, whose methods do nothing harmful.
template <class Interface>
Interface& Service() {
    return *Global<ServiceSlot<Interface>>().Installed;
}

/// Makes a new `Implementation` the service behind `Interface` until the runtime ends.
template <class Interface, std::derived_from<Interface> Implementation, class... Arguments>
Implementation& InstallService(Arguments&&... arguments) {
    auto service = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
    Implementation& installed = *service;
    Global<ServiceSlot<Interface>>().Installed = std::move(service);
    return installed;
}

} // namespace Engine
