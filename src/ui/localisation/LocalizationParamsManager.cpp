/*
 * Stores the value before translating again, since the other order would leave labels with the old
 * value.
 */
#include "ui/localisation/LocalizationParamsManager.h"

#include "engine/text/Localization.h"

namespace Game {
using namespace Engine;

void LocalizationParamsManager::SetParameterValue(std::string_view name, std::string value, bool localize) {
    Localization::SetParameter(name, std::move(value));
    if (localize)
        Localization::Relocalize();
}

} // namespace Game
