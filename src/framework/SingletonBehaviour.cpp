/*
 * Writes the error for a required scene component that is missing, naming its type; the caller
 * carries on.
 */
#include "framework/SingletonBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Orvanta {

void ReportMissingInstance(const std::type_info& type) {
    Engine::Log::Error("An instance of " + Engine::Text::TypeName(type) +
                       " is needed in the scene, but there is none.");
}

} // namespace Orvanta
