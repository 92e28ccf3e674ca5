/*
 * Checks how reminders are put together and sent, which push ids are accepted, and at which play
 * counts the player is asked about notifications. A recording service takes the place of the real
 * one, so a test can compare the posted JSON as a whole. Stored player data links the steps: the
 * id and the registration set there decide what a later call posts.
 */
#include "data/player/OrvPlayerData.h"
#include "engine/core/DateTime.h"
#include "engine/device/PushService.h"
#include "services/push/OrvPushNotification.h"
#include "services/push/PushNotificationController.h"
#include "support/EngineTest.h"
#include "support/Held.h"

using namespace Engine;
using namespace Orvanta;

namespace {

struct RecordingPush : PushService {
    void SetLogLevels(LogLevel log, LogLevel alert) override { Levels = {log, alert}; }
    void Post(const Json& notification, PostCallback onDone) override {
        Posted.push_back(notification);
        // Reports success before Post returns, so the tests need not wait for an answer.
        onDone(true, Json::Object());
    }

    std::vector<Json> Posted;
    std::pair<LogLevel, LogLevel> Levels{LogLevel::None, LogLevel::None};
};

using PushTest = EngineTest;

TEST_F(PushTest, TheReminderNamesItsTemplateThePlayerAndTheMomentInUtc) {
    // Installed before the notifications object is made, because its construction already sets the
    // log levels checked below.
    RecordingPush& push = InstallService<PushService, RecordingPush>();
    OrvPushNotification notifications;
    EXPECT_EQ(push.Levels, std::make_pair(PushService::LogLevel::Debug, PushService::LogLevel::Debug));
    OrvPlayerData::SetOneSignalId("player-at-push");

    notifications.SchedulePushNotification("HourlyReward", TimeSpan::FromHours(2));
    EXPECT_TRUE(push.Posted.empty()) << "not registered yet";

    OrvPlayerData::SetPushRegistered(true);
    // An unknown template posts nothing, so the single entry expected below must come from the
    // call after it.
    notifications.SchedulePushNotification("NoSuchTemplate", TimeSpan::FromHours(2));
    notifications.SchedulePushNotification("HourlyReward", TimeSpan::FromHours(2), Json::Object({{"soft", 50}}));
    ASSERT_EQ(push.Posted.size(), 1u);
    // The extra field "soft" lands beside the standard ones, not in an object of its own. The time
    // is the moment of the call plus two hours: 05:04:05 means that the test's clock stands at
    // 03:04:05.
    EXPECT_EQ(push.Posted[0], Held(Json::Parse(R"({
        "template_id": "c40d7e2b-91a8-4f63-b5d7-0e2a6c8f1b94",
        "include_player_ids": ["player-at-push"],
        "send_after": "Wednesday, 02 January 2030 05:04:05",
        "ios_badgeType": "Increase",
        "ios_badgeCount": 1,
        "android_led_color": "#FF048DFF",
        "android_accent_color": "#FF048DFF",
        "soft": 50})")));
    EXPECT_EQ(OrvPushNotification::UniversalFullDateTime(DateTime::From({2026, 12, 18, 4, 51, 56})),
              "Friday, 18 December 2026 04:51:56");
}

TEST_F(PushTest, IncompleteIdsAreNeitherStoredNorAnnounced) {
    OrvPushNotification notifications;
    int announced = 0;
    notifications.PushAttributesAvailable.Subscribe([&](const std::string&, const std::string&) { ++announced; });
    // The incomplete pairs come first, while nothing is stored yet, so the check for empty values
    // shows that not even the half that was given is kept.
    notifications.IdsAvailable("user", "");
    notifications.IdsAvailable("", "token");
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(OrvPlayerData::OneSignalId().empty() && OrvPlayerData::PushToken().empty());
    notifications.IdsAvailable("user", "token");
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(PushNotificationController::IsPushAttributesAvailable());
}

TEST_F(PushTest, TheQuestionComesAtEveryIntervalthPlayAndAnIntervalOfZeroDividesNothing) {
    struct Case {
        int Plays, Interval;
        bool Asks;
    };
    // The question comes when the plays are a multiple of the interval: 10 with 5 leaves 0 and
    // asks, 7 leaves 2 and does not. A negative interval works like its positive twin, so -1 asks
    // at every play. Zero needs its own path, since a remainder by zero is undefined; it asks at 0
    // plays but not at 3.
    for (const Case& c : std::vector<Case>{{5, 5, true},
                                           {10, 5, true},
                                           {7, 5, false},
                                           {0, 0, true},
                                           {3, 0, false},
                                           {3, -1, true},
                                           {4, -2, true},
                                           {3, -2, false}})
        EXPECT_EQ(PushNotificationController::IsAskingPlayCount(c.Plays, c.Interval), c.Asks)
            << c.Plays << " plays, interval " << c.Interval;
}

} // namespace
