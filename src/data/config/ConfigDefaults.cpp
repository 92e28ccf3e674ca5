/*
 * Builds the JSON texts that stand in for structured settings. The bot, upgrade and product texts
 * are fixed literals, while the three item lists are written as typed tables and pass through one
 * formatter, which keeps their records alike. The functions share no state and build a new string
 * on each call. Nothing here parses the result, so a slip in a literal shows only where the text
 * is read.
 */
#include "data/config/ConfigDefaults.h"

#include "data/models/CustomizationTypes.h"

#include <fmt/format.h>

#include <vector>

namespace Game::ConfigDefaults {
namespace {

using enum CustomizationTypes;

// The tables fill this by position, so {4, 24, Jersey} is tier 4, id 24. Tier and id are both
// plain ints, and the compiler will not notice if they are swapped.
struct ListedItem {
    int Tier;
    int Id;
    CustomizationTypes Type;
};

// Doubled braces are fmt's escape for a literal one, so each record comes out as
// {"Tier":4,"Id":24,"Type":n}. An empty list gives "[]".
std::string ItemList(std::initializer_list<ListedItem> items) {
    std::vector<std::string> records;
    for (const ListedItem& item : items) {
        // The type is written as its enum number, so renumbering CustomizationTypes changes what
        // these texts mean.
        records.push_back(
            fmt::format(R"({{"Tier":{},"Id":{},"Type":{}}})", item.Tier, item.Id, static_cast<int>(item.Type)));
    }
    return fmt::format("[{}]", fmt::join(records, ","));
}

} // namespace

// The compiler joins the adjacent literals into one line; the comma that ends each piece is part
// of the JSON and must stay. The four stats texts share the same keys.
std::string BoidsPlayerStats() {
    return R"({"BaseSpeed":8,"BoostSpeed":11,"FurySpeed":15,"ManeuverAbility":4.5,"Acceleration":20,)"
           R"("ChargeDuration":0.8,"MaxRotationSpeed":20,"ShootingPower":95,"ShootingElevation":10,)"
           R"("SnappingAngle":90,"SlidingPower":12,"ChasingAbility":0,"PassChasingAbility":0,)"
           R"("SlidingProbability":0})";
}

// Slightly slower than the player at base and boost speed, equal at fury speed, and far slower to
// turn: 4 against 20.
std::string BoidsBaseBotStats() {
    return R"({"BaseSpeed":7.5,"BoostSpeed":10,"FurySpeed":15,"ManeuverAbility":2,"Acceleration":18,)"
           R"("ChargeDuration":1.1,"MaxRotationSpeed":4,"ShootingPower":80,"ShootingElevation":5,)"
           R"("SnappingAngle":70,"SlidingPower":14,"ChasingAbility":8,"PassChasingAbility":8,)"
           R"("SlidingProbability":80})";
}

// The slowest of the four, with a fury speed of 9 that is below the base bot's boost of 10, yet it
// has the highest turning limit, 35.
std::string BoidsFriendlyBotStats() {
    return R"({"BaseSpeed":6,"BoostSpeed":7.5,"FurySpeed":9,"ManeuverAbility":2,"Acceleration":18,)"
           R"("ChargeDuration":1.5,"MaxRotationSpeed":35,"ShootingPower":80,"ShootingElevation":5,)"
           R"("SnappingAngle":70,"SlidingPower":14,"ChasingAbility":8,"PassChasingAbility":8,)"
           R"("SlidingProbability":80})";
}

// Its three speeds lie between those of the friendly and the base bot, and its shooting power of
// 60 is the lowest.
std::string BoidsTutorialBotStats() {
    return R"({"BaseSpeed":6.5,"BoostSpeed":8.5,"FurySpeed":10,"ManeuverAbility":2,"Acceleration":18,)"
           R"("ChargeDuration":1,"MaxRotationSpeed":20,"ShootingPower":60,"ShootingElevation":5,)"
           R"("SnappingAngle":90,"SlidingPower":12,"ChasingAbility":7,"PassChasingAbility":3,)"
           R"("SlidingProbability":80})";
}

// These keys start in lower case, unlike those of the stats texts. The slide probability is a
// fraction here, 0.2, where the stats write 80.
std::string BoidsPlainParameters() {
    return R"({"reactionTime":0.65,"desiredDistanceToBoids":8,"criticTackleDistance":7,"markingDistance":15,)"
           R"("slideProbability":0.2,"attackerFollowDistance":3})";
}

// Reacts in 0.25 where the plain set takes 0.65, and has three times its slide probability.
std::string BoidsCleverParameters() {
    return R"({"reactionTime":0.25,"desiredDistanceToBoids":5,"criticTackleDistance":6,"markingDistance":17,)"
           R"("slideProbability":0.6,"attackerFollowDistance":3})";
}

// Has the longest reaction time of the three sets and the widest distances, except for the
// critical tackle distance, which is the smallest.
std::string BoidsTutorialParameters() {
    return R"({"reactionTime":0.8,"desiredDistanceToBoids":10,"criticTackleDistance":4,"markingDistance":20,)"
           R"("slideProbability":0.5,"attackerFollowDistance":5})";
}

std::string UpgradesMetaData() {
    return R"({"speed":{"effect":0.025,"priceFactor":1},"shootingPower":{"effect":0.035,"priceFactor":1},)"
           R"("agility":{"effect":0.05,"priceFactor":1},"strength":{"effect":0.05,"priceFactor":1},)"
           R"("income":{"effect":0.2,"priceFactor":1}})";
}

// A bare array without keys, so a price is known only by its position; the ten prices rise from
// 1000 to 300000.
std::string UpgradeBasePrices() {
    return "[1000,3000,5000,10000,20000,35000,60000,100000,180000,300000]";
}

// Jersey, hat and ball take turns for nine rounds; then the balls run out and the last six entries
// alternate jersey and hat. Ids are unique only within a type: 27 is a ball, a hat and a jersey
// here.
std::string ProgressItems() {
    return ItemList({{4, 24, Jersey}, {4, 13, Hat},    {4, 27, Ball}, {4, 30, Jersey}, {3, 35, Hat}, {3, 20, Ball},
                     {4, 21, Jersey}, {3, 27, Hat},    {4, 5, Ball},  {4, 27, Jersey}, {4, 24, Hat}, {5, 18, Ball},
                     {4, 28, Jersey}, {4, 12, Hat},    {4, 11, Ball}, {5, 36, Jersey}, {4, 41, Hat}, {5, 26, Ball},
                     {5, 37, Jersey}, {4, 6, Hat},     {3, 8, Ball},  {5, 41, Jersey}, {4, 7, Hat},  {4, 25, Ball},
                     {5, 40, Jersey}, {4, 32, Hat},    {5, 12, Ball}, {5, 38, Jersey}, {5, 38, Hat}, {5, 39, Jersey},
                     {5, 14, Hat},    {5, 26, Jersey}, {5, 15, Hat}});
}

// Records carry a tier but no price. No pair of type and id appears in more than one of the three
// item lists, so an item moved to another list must leave its old one.
std::string PricedItems() {
    return ItemList({{1, 34, Hat},   {1, 30, Hat},   {1, 3, Hat},     {1, 5, Hat},     {1, 21, Hat},    {1, 45, Hat},
                     {1, 36, Hat},   {1, 42, Hat},   {1, 23, Hat},    {1, 4, Hat},     {1, 19, Hat},    {2, 33, Hat},
                     {2, 40, Hat},   {2, 31, Hat},   {2, 29, Hat},    {2, 44, Hat},    {1, 1, Ball},    {1, 2, Ball},
                     {1, 10, Ball},  {1, 14, Ball},  {2, 29, Ball},   {2, 16, Ball},   {2, 15, Ball},   {2, 17, Ball},
                     {2, 21, Ball},  {2, 19, Ball},  {0, 4, Jersey},  {0, 5, Jersey},  {1, 6, Jersey},  {1, 7, Jersey},
                     {0, 8, Jersey}, {1, 9, Jersey}, {2, 10, Jersey}, {2, 11, Jersey}, {2, 12, Jersey}, {2, 13, Jersey},
                     {2, 22, Jersey}});
}

std::string RewardedItems() {
    return ItemList({{2, 8, Hat},     {2, 26, Hat},    {2, 16, Hat},    {3, 9, Hat},     {3, 17, Hat},
                     {3, 22, Hat},    {3, 43, Hat},    {3, 39, Hat},    {3, 11, Hat},    {3, 10, Hat},
                     {3, 37, Hat},    {3, 20, Hat},    {3, 18, Hat},    {3, 28, Hat},    {3, 25, Hat},
                     {2, 22, Ball},   {3, 6, Ball},    {3, 24, Ball},   {3, 9, Ball},    {3, 4, Ball},
                     {3, 23, Ball},   {3, 7, Ball},    {3, 28, Ball},   {3, 3, Ball},    {2, 14, Jersey},
                     {3, 15, Jersey}, {3, 16, Jersey}, {3, 17, Jersey}, {3, 18, Jersey}, {3, 42, Jersey},
                     {3, 34, Jersey}, {3, 19, Jersey}, {3, 23, Jersey}, {3, 33, Jersey}, {4, 31, Jersey},
                     {4, 25, Jersey}, {4, 29, Jersey}, {4, 20, Jersey}, {4, 35, Jersey}});
}

// Wrapped in an object with a "Products" key, unlike the bare arrays above. Larger packs give more
// coins for the price: about 25,000 per unit in the first, about 50,000 in the last.
std::string CoinProducts() {
    return R"({"Products":[{"price":0.99,"amount":25000},{"price":2.99,"amount":100000},)"
           R"({"price":11.99,"amount":500000},{"price":49.99,"amount":2500000}]})";
}

} // namespace Game::ConfigDefaults
