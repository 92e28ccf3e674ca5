#pragma once

#include "engine/device/Service.h"

#include <string>

namespace Engine {

/// Hands addresses to the apps that open them.
class Links {
public:
    virtual ~Links() = default;

    virtual void OpenUrl(const std::string& /*url*/) {}

    /// Opens a link such as "market://details?id=..." in the platform's store.
    virtual void OpenStorePage(const std::string& /*link*/) {}
};

} // namespace Engine
