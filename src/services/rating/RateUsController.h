#pragma once

#include "data/config/RemoteVariable.h"
#include "framework/OrvLog.h"
#include "framework/Singleton.h"

#include <string>

namespace Orvanta {

/// Sets up the store's rating prompt and shows it when asked. When it is shown is decided elsewhere: by the ads,
/// which let it take an interstitial's turn, and by the way home after a level-up.
class RateUsController : public Singleton<RateUsController> {
public:
    /// The interstitial count at which the prompt takes an interstitial's turn, and the step of the trial count.
    RemoteInt RateUsTotalPlayCount{"rateUsTotalPlayCount", 5};

    /// Level-ups counted since the prompt was first shown from the way home.
    static int RateUsTotalTrialCount();
    static void SetRateUsTotalTrialCount(int count);

    void Initialize();

    /// Where a rating is written: the store page, on Apple phones opened at the review.
    static std::string GetStoreUrl();

    /// Shows the prompt if the internet can really be reached.
    void Show();

    const OrvLog Log{"RateUsController", DebugLevels::Info};

private:
    /// Gives the prompt its texts in the language of the moment.
    void SetUpPrompt();

    bool _followsLanguage = false;
};

} // namespace Orvanta
