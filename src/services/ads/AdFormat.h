#pragma once

namespace Orvanta {

enum class AdFormat { None, Banner, Interstitial, RewardedVideo, Native };

/// How a request for an ad ended.
enum class AdNetworkResult { Fill, NoFill, Fail };

} // namespace Orvanta
