#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Game {

/// The game's one set of parameters that translated terms insert, such as "Level" in "Level {Level}". A view sets
/// them just before it translates a term; the last writer wins.
class LocalizationParamsManager : public Engine::Component {
public:
    /// With `localize`, every label that shows a term is translated again at once, so that it shows the new value.
    void SetParameterValue(std::string_view name, std::string value, bool localize = true);
};

} // namespace Game
