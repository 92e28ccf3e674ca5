#pragma once

namespace Orvanta {

enum class AdFormat { None, Banner, Interstitial, RewardedVideo, Native };

/// How a request for an ad ended.
enum class AdNetworkResult { Fill, NoFill, Fail };

/// How a shown ad ended for the player.
enum class AdUserResult { Watched, Aborted, NotAvailable, Error };

/// What a rewarded button reports of its video.
enum class RewardedVideoResult { Watched = 0, Aborted = 5, Failed = 10 };

} // namespace Orvanta
