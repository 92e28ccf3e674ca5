#pragma once

#include "backend/rewards/OrvRewardPopupParams.h"

#include <optional>

namespace Game {

/// A title and a message.
struct PopupTextViewContent {
    std::string Title;
    std::string Message;
};

/// A reward popup whose texts can be given, in place of those that follow from the reward.
struct GameRewardPopupParams : Orvanta::OrvRewardPopupParams {
    using OrvRewardPopupParams::OrvRewardPopupParams;

    std::optional<PopupTextViewContent> ContentOverride;
};

} // namespace Game
