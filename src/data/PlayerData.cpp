/*
 * Fills in a player's state at load and handles the stats that need more than a plain read or
 * write. Load runs the base load first, then sets starting energy and a name, and last queues a
 * callback that stores the country code from the backend's parameters. That stored region is the
 * fallback when the profile for the backend is built. The coin balance is kept twice, as a stat
 * and as a display copy, and the setter here writes both.
 */
#include "data/PlayerData.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "data/player/NameGenerator.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/text/Culture.h"
#include "framework/OrvLog.h"
#include "leagues/OrvLeaderboardController.h"
#include "progression/upgrades/UpgradeController.h"

namespace Game {

using namespace Engine;

namespace {

const Orvanta::OrvLog Logger{"PlayerData", Orvanta::DebugLevels::Info};

constexpr int MaxGeneratedNameLength = 14;

// Case is ignored: "Guest123" matches by its start, but "player" must be the whole name, so
// "Player1" is kept.
bool IsPlaceholderName(const std::string& name) {
    const std::string lowerCase = Text::ToLowerAscii(name);
    return lowerCase.starts_with("guest") || lowerCase == "player";
}

// Without a country code the stored region stays as it was. A value that yields no string is
// stored as empty text.
void OnOrvGmInitialized(const Json& parameters, const Orvanta::OrvGmGameSettings& /*settings*/) {
    if (!parameters.Has("countryCode"))
        return;
    const std::string code = parameters["countryCode"].AsString().value_or("");
    if (code.size() > PlayerData::MaxRegionLength)
        Logger.Error(fmt::format("A country code of {} bytes is not taken", code.size()));
    else
        PlayerData::Instance().SetPlayerRegion(code);
}

} // namespace

PlayerData& PlayerData::Instance() {
    return Global<PlayerData>();
}

void PlayerData::Load() {
    OrvPlayerData::Load();
    if (IsFirstSession())
        SetEnergy(GameConfig::Instance().MaxEnergy);
    // The fixed English culture keeps the capitals independent of the device language; Turkish
    // rules, for one, would turn "i" into a dotted capital.
    if (IsPlaceholderName(PlayerName()))
        SetPlayerName(Culture("en").ToUpper(NameGenerator::GenerateName(MaxGeneratedNameLength)));
    Orvanta::OrvGm::DoAfterInitialized(OnOrvGmInitialized);
}

std::optional<DailyQuest> PlayerData::DailyQuest() const {
    return DailyQuest::Parse(PlayerStats::Get<std::string>("DailyQuest"));
}

void PlayerData::SetDailyQuest(const Game::DailyQuest& quest) {
    PlayerStats::Set("DailyQuest", quest.ToText());
}

std::optional<Orvanta::PlayerProfile> PlayerData::PlayerProfile() const {
    using Orvanta::Item;
    return Orvanta::PlayerProfile{
        .PlayerName = PlayerName(),
        .Region = RankedRegion(),
        .PlayerLevel = Level(),
        .Items = {{Item::HatType, CurrentHat()}, {Item::UniformType, CurrentUniform()}},
        .Upgrades = UpgradeController::GetPlayerUpgrades(),
    };
}

std::string PlayerData::RankedRegion() const {
    const auto controller = Orvanta::OrvLeaderboardController::TryInstance();
    const auto board = controller ? controller->GetLeaderboardByMode(Orvanta::LeaderboardModes::Regional) : nullptr;
    // Either the controller or its regional board may be null here; both cases fall back to the
    // stored country code.
    return board ? board->Data.Region : PlayerRegion();
}

void PlayerData::SetCurrencyAmount(float value) {
    // Settings or rewards far out of scale may overflow; the balance could never recover from a value that is not a
    // number, and shows none for an infinite one.
    if (std::isnan(value)) {
        Log::Error("A coin balance that is not a number was refused.");
        return;
    }
    constexpr float largest = std::numeric_limits<float>::max();
    // Brings an infinite value to the largest finite float before both copies are written.
    value = std::clamp(value, -largest, largest);
    _premiumShopDisplayCoins = value;
    PlayerStats::Set("CurrencyAmount", value);
}

float PlayerData::PremiumShopDisplayCoins() {
    // Zero doubles as "not filled yet", so a player without coins just has the stat read again on
    // each call.
    if (_premiumShopDisplayCoins == 0.0f)
        _premiumShopDisplayCoins = CurrencyAmount();
    return _premiumShopDisplayCoins;
}

int PlayerData::UsedDailyFreeCount() {
    const DateTime today = DateTime::Now().Date();
    // Only a later date resets the count: with yesterday stored, a count of 3 becomes 0, while a
    // clock set back leaves it at 3.
    if (today > LastFreeDailyResetDate().Date()) {
        SetUsedDailyFreeCount(0);
        SetLastFreeDailyResetDate(today);
    }
    return PlayerStats::Get<int>("DailyFreeUsed");
}

} // namespace Game
