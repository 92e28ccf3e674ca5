#pragma once

#include <string>
#include <string_view>

/// The keys, ids and hosts of the outside services, from assets/settings/deployment.json.
namespace Orvanta::Deployment {

/// Empty when the file does not have that setting.
std::string Setting(std::string_view name);

} // namespace Orvanta::Deployment
