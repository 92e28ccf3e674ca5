/*
 * Carries a `MatchRecord` through JSON and back, so that a match's figures can leave the process
 * that measured them. `ToJson` and `FromJson` are two halves of one format: they share no table of
 * keys, so a key changed in one must be changed in the other, or the figure silently reads as its
 * default. The helpers above them come in pairs, one writing a list and one reading it. Reading is
 * lenient throughout: a value that is absent or of the wrong kind is replaced by a default instead
 * of raising an error.
 */
#include "MatchBench.h"

#include <string>
#include <vector>

namespace Bench {

using namespace Engine;

namespace {

// Starts from an explicit array, so that an empty list is written as an empty array and not as a
// null.
Json Numbers(const std::vector<double>& numbers) {
    Json array = Json::Array();
    for (const double number : numbers)
        array.Add(number);
    return array;
}

// The counterpart for texts; the order is kept, which matters for lists such as the syncs of a
// moment.
Json Texts(const std::vector<std::string>& texts) {
    Json array = Json::Array();
    for (const std::string& text : texts)
        array.Add(text);
    return array;
}

// An item that is no number becomes 0 and is not skipped, so the list keeps its length and later
// items their places: [16.5, "x", 17] reads as 16.5, 0, 17. Such a zero does count in a mean or a
// minimum taken afterwards.
std::vector<double> NumbersOf(const Json& array) {
    std::vector<double> numbers;
    for (const Json& item : array.Items())
        numbers.push_back(item.AsDouble().value_or(0));
    return numbers;
}

// Likewise keeps the length, with an empty text in place of an item that is no text.
std::vector<std::string> TextsOf(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& item : array.Items())
        texts.push_back(item.AsString().value_or(""));
    return texts;
}

// Writes one object per moment under short keys of its own, which `MomentsOf` has to repeat:
// "longest" is the frame's time and "longestAt" its number.
Json Moments(const std::vector<SaveMoment>& moments) {
    Json array = Json::Array();
    for (const SaveMoment& moment : moments)
        array.Add(Json::Object({{"name", moment.Name},
                                {"longest", moment.LongestFrame},
                                {"frames", moment.Frames},
                                {"longestAt", moment.LongestAt},
                                {"syncs", moment.Syncs},
                                {"otherSyncs", moment.OtherSyncs},
                                {"synced", Texts(moment.Synced)}}));
    return array;
}

// The inverse of `Moments`. Designated initialisers must follow the order in which the struct
// declares its fields, so a field moved there has to be moved here too. An item that lacks
// everything still yields a moment, with an empty name and zeros.
std::vector<SaveMoment> MomentsOf(const Json& array) {
    std::vector<SaveMoment> moments;
    for (const Json& item : array.Items())
        moments.push_back({.Name = item["name"].AsString().value_or(""),
                           .LongestFrame = item["longest"].AsDouble().value_or(0),
                           .Frames = item["frames"].AsInt().value_or(0),
                           .LongestAt = item["longestAt"].AsInt().value_or(0),
                           .Syncs = item["syncs"].AsInt().value_or(0),
                           .OtherSyncs = item["otherSyncs"].AsInt().value_or(0),
                           .Synced = TextsOf(item["synced"])});
    return moments;
}

} // namespace

// Writes every field whatever kind of run made the record, so figures that the run did not touch
// go out at their defaults. A reader has to know the run to tell a measured 0 from one that was
// never measured.
Json MatchRecord::ToJson() const {
    // The seed is unsigned and is written as a signed number of the same width, so one above the
    // signed range appears negative in the text: 2^64 - 1 is written as -1. `FromJson` casts it
    // back.
    return Json::Object({{"seed", static_cast<std::int64_t>(Seed)},
                         {"shape", Shape},
                         {"home", HomeScore},
                         {"away", AwayScore},
                         {"ended", Ended},
                         {"goals", Numbers(GoalSeconds)},
                         {"played", PlayedSeconds},
                         {"processor", ProcessorSeconds},
                         {"escapes", Texts(Escapes)},
                         {"nan", Texts(NotANumber)},
                         {"tackled", LongestTackled},
                         {"sliding", LongestSliding},
                         {"slides", BotSlides},
                         {"getUps", BotGetUps},
                         {"kicks", BotKicks},
                         {"passes", BotPasses},
                         {"shotGoals", ShotGoals},
                         {"otherGoals", OtherGoals},
                         {"frames", Numbers(FrameMilliseconds)},
                         {"picture", Json::Object({{"frames", Picture.Frames},
                                                   {"ballOut", Picture.BallOut},
                                                   {"humanOut", Picture.HumanOut},
                                                   {"humanCrowded", Picture.HumanCrowded},
                                                   {"feetHidden", Picture.FeetHidden},
                                                   {"pitchUnderHalf", Picture.PitchUnderHalf},
                                                   {"leastPitch", Picture.LeastPitch},
                                                   {"smallestFigure", Picture.SmallestFigure},
                                                   {"leastLowerPitch", Picture.LeastLowerPitch},
                                                   {"lowerPitchSum", Picture.LowerPitchSum}})},
                         {"bots", Bots},
                         {"cornersHeld", CornersHeld},
                         {"rowViews", RowViews},
                         {"slowViews", Texts(SlowViews)},
                         {"unreached", Texts(Unreached)},
                         {"resident", ResidentMegabytes},
                         {"spacing", Numbers(BotSpacing)},
                         {"rewards", Json::Object({{"arrival", Rewards.ArrivalMilliseconds},
                                                   {"waiting", Rewards.Waiting},
                                                   {"menuMegabytes", Rewards.MenuMegabytes},
                                                   {"arrivalMegabytes", Rewards.ArrivalMegabytes},
                                                   {"claimsAtBound", Numbers(Rewards.ClaimsAtBound)},
                                                   {"claimsAtOne", Numbers(Rewards.ClaimsAtOne)},
                                                   {"merge", Rewards.MergeMilliseconds},
                                                   {"notify", Rewards.NotifyMilliseconds},
                                                   {"olderStore", Rewards.OlderStoreMilliseconds},
                                                   {"olderStoreKept", Rewards.OlderStoreKept},
                                                   {"freshBytes", Rewards.FreshBytes},
                                                   {"fullBytes", Rewards.FullBytes}})},
                         {"saves", Json::Object({{"stateFile", Numbers(Saves.StateFile)},
                                                 {"longStateFile", Numbers(Saves.LongStateFile)},
                                                 {"preference", Numbers(Saves.Preference)}})},
                         {"syncMilliseconds", SyncMilliseconds},
                         {"saveMoments", Moments(SaveMoments)}});
}

// Starts from a default record and fills it key by key, so the order of the keys in the text does
// not matter. A new field needs a line here as well as in `ToJson`; without it the field keeps its
// default after the trip.
MatchRecord MatchRecord::FromJson(const Json& json) {
    MatchRecord record;
    // Undoes the cast of `ToJson`: -1 turns into 2^64 - 1 again, as the conversion to unsigned
    // wraps.
    record.Seed = static_cast<std::uint64_t>(json["seed"].AsLong().value_or(0));
    record.Shape = json["shape"].AsString().value_or("");
    record.HomeScore = json["home"].AsInt().value_or(0);
    record.AwayScore = json["away"].AsInt().value_or(0);
    // Without the key a match counts as unfinished, so a cut record is not taken for a full match.
    record.Ended = json["ended"].AsBool().value_or(false);
    record.GoalSeconds = NumbersOf(json["goals"]);
    record.PlayedSeconds = json["played"].AsDouble().value_or(0);
    record.ProcessorSeconds = json["processor"].AsDouble().value_or(0);
    record.Escapes = TextsOf(json["escapes"]);
    // The key is "nan", though the list holds texts that name what was lost and when, not numbers.
    record.NotANumber = TextsOf(json["nan"]);
    record.LongestTackled = json["tackled"].AsDouble().value_or(0);
    record.LongestSliding = json["sliding"].AsDouble().value_or(0);
    record.BotSlides = json["slides"].AsInt().value_or(0);
    record.BotGetUps = json["getUps"].AsInt().value_or(0);
    record.BotKicks = json["kicks"].AsInt().value_or(0);
    record.BotPasses = json["passes"].AsInt().value_or(0);
    record.ShotGoals = json["shotGoals"].AsInt().value_or(0);
    record.OtherGoals = json["otherGoals"].AsInt().value_or(0);
    record.FrameMilliseconds = NumbersOf(json["frames"]);
    const Json& picture = json["picture"];
    // The three least shares fall back to 1 and not to 0, as in a fresh `PictureCounts`. They are
    // minimums that start at the top: a 0 would claim a frame that showed no pitch at all. The sum
    // starts at 0, and its mean needs `Frames` as the divisor.
    record.Picture = {.Frames = picture["frames"].AsInt().value_or(0),
                      .BallOut = picture["ballOut"].AsInt().value_or(0),
                      .HumanOut = picture["humanOut"].AsInt().value_or(0),
                      .HumanCrowded = picture["humanCrowded"].AsInt().value_or(0),
                      .FeetHidden = picture["feetHidden"].AsInt().value_or(0),
                      .PitchUnderHalf = picture["pitchUnderHalf"].AsInt().value_or(0),
                      .LeastPitch = picture["leastPitch"].AsDouble().value_or(1),
                      .SmallestFigure = picture["smallestFigure"].AsDouble().value_or(1),
                      .LeastLowerPitch = picture["leastLowerPitch"].AsDouble().value_or(1),
                      .LowerPitchSum = picture["lowerPitchSum"].AsDouble().value_or(0)};
    // From here on come mostly figures of the special runs; after a plain match they are at their
    // defaults.
    record.Bots = json["bots"].AsInt().value_or(0);
    record.CornersHeld = json["cornersHeld"].AsInt().value_or(0);
    record.RowViews = json["rowViews"].AsInt().value_or(0);
    record.SlowViews = TextsOf(json["slowViews"]);
    record.Unreached = TextsOf(json["unreached"]);
    // `PlayMatch` sets this after the run itself has returned, so it is in the text only if the
    // record came from there.
    record.ResidentMegabytes = json["resident"].AsDouble().value_or(0);
    record.BotSpacing = NumbersOf(json["spacing"]);
    const Json& rewards = json["rewards"];
    // The order is that of the struct, as the initialisers require; `ToJson` writes "waiting"
    // earlier, which does no harm since values are found by key. Here 0 is the fallback for times,
    // sizes and counts alike.
    record.Rewards = {.ArrivalMilliseconds = rewards["arrival"].AsDouble().value_or(0),
                      .MenuMegabytes = rewards["menuMegabytes"].AsDouble().value_or(0),
                      .ArrivalMegabytes = rewards["arrivalMegabytes"].AsDouble().value_or(0),
                      .Waiting = rewards["waiting"].AsInt().value_or(0),
                      .ClaimsAtBound = NumbersOf(rewards["claimsAtBound"]),
                      .ClaimsAtOne = NumbersOf(rewards["claimsAtOne"]),
                      .MergeMilliseconds = rewards["merge"].AsDouble().value_or(0),
                      .NotifyMilliseconds = rewards["notify"].AsDouble().value_or(0),
                      .OlderStoreMilliseconds = rewards["olderStore"].AsDouble().value_or(0),
                      .OlderStoreKept = rewards["olderStoreKept"].AsInt().value_or(0),
                      .FreshBytes = rewards["freshBytes"].AsDouble().value_or(0),
                      .FullBytes = rewards["fullBytes"].AsDouble().value_or(0)};
    const Json& saves = json["saves"];
    // Single samples are carried, not means, so a median or a maximum can still be taken on the
    // reading side.
    record.Saves = {.StateFile = NumbersOf(saves["stateFile"]),
                    .LongStateFile = NumbersOf(saves["longStateFile"]),
                    .Preference = NumbersOf(saves["preference"])};
    // Milliseconds added to each sync, a setting of the run and not a measurement; 0 stands for a
    // disk that was not slowed.
    record.SyncMilliseconds = json["syncMilliseconds"].AsInt().value_or(0);
    record.SaveMoments = MomentsOf(json["saveMoments"]);
    return record;
}

} // namespace Bench
