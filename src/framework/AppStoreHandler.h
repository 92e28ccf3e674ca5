#pragma once

#include "engine/device/Links.h"
#include "engine/net/Url.h"

#include <string_view>

namespace Orvanta::AppStoreHandler {

/// Opens an app's page in the Android store. The id may come from a server, so it cannot add to the link.
inline void OpenAppInStore(std::string_view androidBundleId) {
    Engine::Service<Engine::Links>().OpenStorePage("market://details?id=" + Engine::Url::Escape(androidBundleId));
}

} // namespace Orvanta::AppStoreHandler
