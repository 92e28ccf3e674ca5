#pragma once

#include "leagues/LeaderboardParams.h"
#include "ui/navigation/AsyncPopupParams.h"

namespace Orvanta {

/// The player's boards, a tab each. The popup loads them itself behind its loading overlay.
struct LeaderboardPopupParams : AsyncPopupParams {
    static constexpr const char* Type = "LeaderboardPopup";
    static constexpr const char* LoadingOverlay = "LeaderboardLoadingOverlay";

    LeaderboardPopupParams() : AsyncPopupParams(Type, NoTimeOut, true, LoadingOverlay) {}

    std::vector<LeaderboardParams> LeaderboardsData;
};

} // namespace Orvanta
