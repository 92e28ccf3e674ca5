#pragma once

#include "content/ui/theme/Buttons.h"
#include "screens/elements/EnergyRewardButtonElement.h"
#include "services/ads/RewardedButtonWithFillElement.h"

namespace Game {

/// An orange button with the video icon, whatever the style says of those. With `seconds` its offer runs out, which a
/// ring around the icon shows.
Built<RewardedButtonWithFillElement> AddCountdownVideoButton(Node parent, std::string name, ButtonStyle style,
                                                             std::string source, float seconds = 0);

/// The energy popup's video button, which cannot be used at full energy.
Built<EnergyRewardButtonElement> AddEnergyVideoButton(Node parent, std::string name, ButtonStyle style);

} // namespace Game
