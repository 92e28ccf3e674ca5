#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "standins/consent/ConsentStandIn.h"
#include "standins/rating/RatingStandIn.h"
#include "standins/store/StoreStandIn.h"
#include "support/TemporaryFolder.h"
#include "support/UiTest.h"

#include <fstream>

using namespace Engine;
using StandIns::Environment;

namespace {

/// The sheets that the stand-ins show a player, where no script answers them, over a game that counts its backs.
class PromptTest : public UiTest {
protected:
    PromptTest() {
        Input::BackPressed.Subscribe([this] { ++GameBacks; });
        AddSurface(Root, "Behind", {0, 0}, {1080, 1920});
    }

    void PressBack() {
        Input::FeedKey(Key::Back);
        RunFrames();
    }

    void TapWidget(const std::string& name) {
        Input::FeedPointerDown(Held(Held(Ui::FindWidget(name)).TapPoint));
        Input::FeedPointerUp();
        RunFrames(2);
    }

    static bool Shows(const std::string& name) { return Ui::FindWidget(name).has_value(); }

    /// The calls that the journal holds, as "service call".
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        std::ifstream file(Folder.Path() / "journal.jsonl");
        for (std::string line; std::getline(file, line);) {
            const Json entry = Held(Json::Parse(line));
            calls.push_back(entry["service"].AsString().value_or("") + " " + entry["call"].AsString().value_or(""));
        }
        return calls;
    }

    TemporaryFolder Folder;
    Environment Services{Folder.Path(), 1, false};
    int GameBacks = 0;
};

class Listener : public StoreListener {
public:
    void OnInitialized(std::vector<StoreProduct> /*catalogue*/) override {}
    void OnInitializeFailed(StoreInitializationFailure /*reason*/) override {}
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        Bought.push_back(product.Definition.Id);
        return PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const StoreProduct& /*product*/, PurchaseFailureReason reason) override {
        Failures.push_back(reason);
    }

    std::vector<std::string> Bought;
    std::vector<PurchaseFailureReason> Failures;
};

// Back on the purchase sheet cancels the purchase, as its Cancel button does, and never reaches the game behind it;
// the sheet's buttons still buy.
TEST_F(PromptTest, BackCancelsAPurchaseAndStaysOnTheSheet) {
    StandIns::StoreStandIn store(Services);
    Listener listener;
    store.Initialize({{.Id = "velotrix_coinpack1", .StoreSpecificId = "velotrix_coinpack1"}}, listener);
    RunSeconds(1);

    store.InitiatePurchase("velotrix_coinpack1");
    RunFrames();
    PressBack();
    EXPECT_THAT(listener.Failures, testing::ElementsAre(PurchaseFailureReason::UserCancelled));
    EXPECT_FALSE(Shows("StoreBuy"));

    store.InitiatePurchase("velotrix_coinpack1");
    RunFrames();
    TapWidget("StoreBuy");
    RunSeconds(1);
    EXPECT_THAT(listener.Bought, testing::ElementsAre("velotrix_coinpack1"));
    EXPECT_EQ(GameBacks, 0);
    PressBack();
    EXPECT_EQ(GameBacks, 1) << "with the sheet gone, back is the game's again";
}

// Back on the rating prompt puts it off, as its postpone button does.
TEST_F(PromptTest, BackPutsTheRatingOff) {
    StandIns::RatingStandIn rating(Services);
    rating.Init("https://example.test/review", {},
                {.Title = "Rate us", .RateButton = "Rate", .PostponeButton = "Later"}, {});
    rating.Show();
    RunFrames();
    ASSERT_TRUE(Shows("RatingLater"));
    PressBack();
    EXPECT_FALSE(Shows("RatingLater"));
    EXPECT_EQ(GameBacks, 0);
    EXPECT_THAT(Calls(), testing::ElementsAre("rating init", "rating show", "rating later"));
}

// The tracking prompt has to be answered: back leaves it up and is kept from the game behind it.
TEST_F(PromptTest, TheTrackingPromptWaitsForAnAnswerThroughBack) {
    StandIns::ConsentStandIn consent(Services, DevicePlatform::Ios);
    std::vector<TrackingConsent::Status> answers;
    consent.RequestAuthorization([&](TrackingConsent::Status status) { answers.push_back(status); });
    RunFrames();
    PressBack();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(GameBacks, 0);
    TapWidget("ConsentAllow");
    EXPECT_THAT(answers, testing::ElementsAre(TrackingConsent::Status::Authorized));
    EXPECT_FALSE(Shows("ConsentAllow"));
}

} // namespace
