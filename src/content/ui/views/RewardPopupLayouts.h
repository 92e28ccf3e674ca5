#pragma once

#include "content/ui/theme/Node.h"

namespace Game {

class ClaimRewardPopup;
class UnlockPopup;

UnlockPopup& BuildUnlockPopup(Node root);
ClaimRewardPopup& BuildClaimRewardPopup(Node root);

} // namespace Game
