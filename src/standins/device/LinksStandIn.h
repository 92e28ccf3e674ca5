#pragma once

#include "engine/device/Links.h"
#include "standins/StandIn.h"

namespace StandIns {

/// Notes what would have been opened, and opens nothing.
class LinksStandIn final : public Engine::Links, public StandIn {
public:
    explicit LinksStandIn(Environment& environment) : StandIn(environment, "links") {}

    void OpenUrl(const std::string& url) override { Record("open", url); }
    void OpenStorePage(const std::string& link) override { Record("store", link); }
};

} // namespace StandIns
