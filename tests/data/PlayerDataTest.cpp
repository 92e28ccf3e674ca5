#include "data/PlayerData.h"

#include "backend/OrvGm.h"
#include "data/player/NameGenerator.h"
#include "engine/device/Device.h"
#include "support/EngineTest.h"
#include "support/LoggedLines.h"

using namespace Engine;
using namespace Game;

namespace {

class PlayerDataTest : public EngineTest {
protected:
    PlayerData& _player = PlayerData::Instance();
};

TEST_F(PlayerDataTest, OnlyTheFirstLoadFillsEnergyAndOnlyPlaceholderNamesAreReplaced) {
    _player.Load();
    EXPECT_TRUE(PlayerData::IsFirstSession());
    EXPECT_EQ(_player.Energy(), 10);
    EXPECT_THAT(_player.PlayerName(), testing::MatchesRegex("[A-Z]{6,13}([0-9]{2})?"));

    _player.SetEnergy(2);
    for (const auto& [name, stays] :
         {std::pair{"Guest123", false}, {"pLayer", false}, {"Players", true}, {"MyGuest", true}}) {
        _player.SetPlayerName(name);
        _player.Load();
        EXPECT_EQ(_player.PlayerName() == name, stays) << name;
    }
    EXPECT_FALSE(PlayerData::IsFirstSession());
    EXPECT_EQ(_player.Energy(), 2);

    Orvanta::OrvGm::Initialized.Raise(Json::Object({{"countryCode", "FI"}}), {});
    EXPECT_EQ(_player.PlayerProfile()->Region, "FI");
}

TEST_F(PlayerDataTest, GeneratedNamesStayBelowTheirLimit) {
    std::set<std::size_t> lengths;
    for (int i = 0; i < 2000; ++i) {
        const std::string name = NameGenerator::GenerateName(14);
        lengths.insert(name.size());
        EXPECT_EQ(name.find("Gargoyle"), std::string::npos) << "the last word of a list is never drawn";
    }
    EXPECT_EQ(*lengths.begin(), 6U);
    EXPECT_EQ(*lengths.rbegin(), 13U);
}

TEST_F(PlayerDataTest, TheFreeCountStartsAnewOnALaterDayOnly) {
    for (const auto& [daysAgo, count] : {std::pair{0, 3}, {-1, 3}, {1, 0}}) {
        _player.SetUsedDailyFreeCount(3);
        _player.SetLastFreeDailyResetDate(DateTime::Now() - TimeSpan::FromDays(daysAgo));
        EXPECT_EQ(_player.UsedDailyFreeCount(), count) << daysAgo;
    }
    EXPECT_EQ(_player.LastFreeDailyResetDate(), DateTime::Now().Date());
}

TEST_F(PlayerDataTest, TheAdvertisingIdIsKeptUnlessZeroAndNeverLogged) {
    struct AnsweringDevice : Device {
        void RequestAdvertisingId(AdvertisingIdCallback onAnswer) override { onAnswer(Id, true, ""); }
        std::string Id = "c0ffee00-1111-2222-3333-444444444444";
    };
    AnsweringDevice& device = InstallService<Device, AnsweringDevice>();
    const LoggedLines log;
    int announced = 0;
    PlayerData::AdvertisingIdReceived.Subscribe([&](const std::string&, bool) { ++announced; });

    _player.GetAdvertisingId();
    EXPECT_EQ(PlayerData::AdvertisingId(), device.Id);
    device.Id = Device::ZeroAdvertisingId;
    _player.GetAdvertisingId();
    EXPECT_EQ(PlayerData::AdvertisingId(), "");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(log.Count("Advertising Id Received"), 2);
    EXPECT_EQ(log.Count("c0ffee"), 0);
}

} // namespace
