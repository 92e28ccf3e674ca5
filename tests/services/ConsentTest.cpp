#include "engine/storage/Preferences.h"
#include "services/consent/ZubGmIDFAController.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Orvanta;

namespace {

using ConsentTest = EngineTest;

TEST_F(ConsentTest, WithoutAPlatformPromptTheContinuationRunsAtOnceAndNothingIsWritten) {
    ZubGmIDFAController::Initialize();
    int ran = 0;
    ZubGmIDFAController::TryToInitiateAuthorization(false, false, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    ZubGmIDFAController::ExecuteCallback();
    EXPECT_EQ(ran, 1) << "the continuation runs once";
    EXPECT_FALSE(Preferences::HasKey("idfaAuthorizationRequested"));
    EXPECT_EQ(ZubGmIDFAController::IDFAAuthorizationStatus(), IDFAAuthorizationStatus::NotNecessary);
}

TEST_F(ConsentTest, TheRequestIsStoredOnceWithoutThePrePrompt) {
    ZubGmIDFAController::Initialize();
    ZubGmIDFAController::TriggerRequestAuthorization(true, true);
    EXPECT_EQ(Preferences::GetInt("idfaAuthorizationRequested"), 1);
    int initiated = 0;
    ZubGmIDFAController::IDFACustomUiAuthorizationInitiated.Subscribe([&](bool, bool) { ++initiated; });
    ZubGmIDFAController::TriggerRequestAuthorization(false, false);
    EXPECT_EQ(initiated, 0) << "the pre-prompt is off by default";
}

} // namespace
