#pragma once

#include <optional>
#include <string>

/// Which VIP pack is offered between matches, and when.
namespace Game::SpecialOffers {

enum class Offer { StarterPack, SantaPack, HalloweenPack };

/// The content type of the offer's panel: the plain starter pack's while the premium shop is not initialised.
std::string PanelOf(Offer offer);

/// After a level-up: marks an offer as due on the way home, if this level has one.
void ScheduleForLevel();

/// The offer that is due, taking turns among those that apply, which clears the mark; none when none applies.
std::optional<Offer> TakeDue();

} // namespace Game::SpecialOffers
