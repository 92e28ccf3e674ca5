/*
 * Keeps the deployment JSON in one shared object, so that looking up a setting does not read the
 * asset again.
 */
#include "data/config/Deployment.h"

#include "engine/core/Assets.h"
#include "engine/core/Global.h"

namespace Orvanta::Deployment {
namespace {

struct File {
    Engine::Json Settings = Engine::Assets::ReadJson("settings/deployment.json");
};

} // namespace

std::string Setting(std::string_view name) {
    return Engine::Global<File>().Settings[name].AsString().value_or("");
}

} // namespace Orvanta::Deployment
