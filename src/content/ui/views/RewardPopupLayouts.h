/*
 * Declares the reward popup builders; forward declarations spare includers the popups' own
 * headers.
 */
#pragma once

#include "content/ui/theme/Node.h"

namespace Game {

class ClaimRewardPopup;
class RewardAdPopup;
class UnlockPopup;

UnlockPopup& BuildUnlockPopup(Node root);
ClaimRewardPopup& BuildClaimRewardPopup(Node root);
RewardAdPopup& BuildRewardAdPopup(Node root);

} // namespace Game
