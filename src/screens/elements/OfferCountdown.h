#pragma once

#include "engine/core/TimeSpan.h"

#include <string>

/// The one countdown that every special offer shows. An offer never ends for good: once its time has run out, the
/// next look at it starts another period.
namespace Game::OfferCountdown {

/// What is left of the period; never negative.
Engine::TimeSpan Remaining();

/// "47:59:59".
std::string RemainingText();

} // namespace Game::OfferCountdown
