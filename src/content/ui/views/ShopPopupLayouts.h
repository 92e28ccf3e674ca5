/*
 * Declares the builders of the shop and of both short-of-coins popups, whose full types come
 * along.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "screens/popups/NotEnoughCoinsPopup.h"
#include "screens/popups/PremiumShopPopup.h"

namespace Game {

PremiumShopPopup& BuildPremiumShopPopup(Node root);
NotEnoughCoinsPopup& BuildNotEnoughCoinsPopup(Node root);
AlternativeNotEnoughCoinsPopup& BuildAlternativeNotEnoughCoinsPopup(Node root);

} // namespace Game
