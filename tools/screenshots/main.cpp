// Writes a picture of each of the game's views, reached as a player reaches it, at three shapes of screen, and a
// match frame by frame. See docs/screenshots.md.
//
//     velotrix-screenshots DIR              every view at 9:16, 3:4 and 9:21, and the match's frames
//     velotrix-screenshots DIR --quick      every view at 9:16 only, without the match
//     velotrix-screenshots DIR --language ru

#include "app/Options.h"
#include "engine/text/Localization.h"
#include "playtest/Driver.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/Thumb.h"
#include "soak/Soak.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/OverlayManager.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/PopupManager.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

using namespace Engine;
namespace fs = std::filesystem;
using Rows = std::map<std::string, std::string>;

/// The shapes of screen: the usual phone, the squarest tablet and the tallest phone that the layouts serve.
struct Aspect {
    // Ends up in the name of each picture, while Size goes to the game as the value of its
    // `--size` option.
    std::string Name;
    std::string Size;
};
// The order matters: the first shape is the one that `--quick` keeps and the one in which both
// matches are recorded.
const std::vector<Aspect> Aspects = {{"9x16", "540x960"}, {"3x4", "720x960"}, {"9x21", "540x1260"}};

/// The calendar of every run, so that a run repeats.
constexpr const char* Calendar = "2030-01-02T03:04:05Z";

/// Seconds that a shot waits for a view to have opened, and then for its counters and pictures to settle.
constexpr float OpeningSeconds = 15;
constexpr float SettlingSeconds = 0.8f;

/// Looks at most this many times, a second apart, on the way through a `pass`.
constexpr int PassLooks = 40;

/// Between two frames of the match.
constexpr double FrameSeconds = 0.1;

// The single quotes belong to the value. Rows that hold text carry their own quotes, as the
// language row built in main does, while number rows such as "7" or "500.0" are bare.
const char* const MenuTutorials = R"('{"_list":["ClickUpgradesButton","BuyShootingUpgrade","NewUpgradeSystemSpeed"]}')";

/// A player's way through some views, played once at each shape of screen. Each step is a driver command, or one of:
///
///     shot VIEW [LABEL]          waits until VIEW has opened and settled, and writes VIEW[-LABEL]-<aspect>.png
///     snap VIEW                  the same at once, for a view that shows only for a frame
///     press NAME                 the finger down and up on that widget, a frame each
///     pass TARGET ANSWERS SHOTS  looks each second until TARGET opens or can be tapped, tapping the first of the
///                                ANSWERS that can be, and shooting each of the SHOTS as it opens (comma lists, - for
///                                none)
///
/// A view that follows the driver's `open` is marked as one that play does not reach.
struct Tour {
    // Also names the run in the error messages and in the "Reached by" column of views.md, so it
    // should read well after "play: ".
    std::string Name; ///< How its views are reached.
    Rows Preferences;
    std::string Settings = "{}";
    std::vector<std::string> Options;
    std::vector<std::string> Steps;
};

// The order counts in the report, since a view pictured by several tours is credited to the first
// of them. Each tour starts from its own empty profile, so none can rely on what an earlier one
// did, but within a tour each step relies on the state that the steps before it left behind.
std::vector<Tour> Tours() {
    // Shared by the first two tours, so a change here alters the way through both.
    const Rows menuPlayer = {{"Level", "7"},
                             {"WinCountAtCurrentLevel", "30"},
                             {"CurrencyAmount", "500.0"},
                             {"CompletedTutorials", MenuTutorials}};
    return {
        {.Name = "a level-7 player with 500 coins, through the menu's buttons, a match and Coin Rush",
         .Preferences = menuPlayer,
         .Settings = R"({"crEnabled": true, "crInitializeLevel": 1, "showProfileVsScreen": true, "matchTime": 20})",
         .Steps = {"wait 0.05",
                   "snap LoadingPanel",
                   "until Play 30",
                   "shot MainMenuPanel",
                   "wait 2",
                   "press League",
                   "wait 0.017",
                   "snap LeaderboardLoadingOverlay",
                   "shot LeaderboardPopup",
                   "tap Row",
                   "shot PlayerInfoUpgradesOverlay",
                   "tap Close",
                   "wait 1",
                   "open PlayerInfoOverlay",
                   "shot PlayerInfoOverlay",
                   "tap Close",
                   "wait 1",
                   "tap Close",
                   "until Play 5",
                   "tap Settings",
                   "wait 1",
                   "shot MainMenuPanel settings",
                   "tap Language",
                   "shot LanguagePopup",
                   "tap Close",
                   "until Play 5",
                   "tap Upgrades",
                   "shot UpgradePanel",
                   "tap BuySpeed",
                   "shot NotEnoughCoinsPopup",
                   "tap Close",
                   "wait 1",
                   "tap Close",
                   "until Play 5",
                   "tap Quests",
                   "shot QuestPanel",
                   "tap Close",
                   "until Play 5",
                   "tap Customize",
                   "shot CustomizationPanel",
                   "tap Uniforms",
                   "shot CustomizationPanel uniforms",
                   "tap VIP",
                   "shot CustomizationPanel vip",
                   "tap Close",
                   "until Play 5",
                   "tap Shop",
                   "shot PremiumShopPopup",
                   "tap Close",
                   "until Play 5",
                   "net off",
                   "wait 2",
                   "tap NoAds",
                   "shot NoInternetOverlay",
                   "tap Close",
                   "wait 1",
                   "net on",
                   "wait 2",
                   "tap Play",
                   "wait 2",
                   "shot InGamePanel versus",
                   "kickoff",
                   "wait 1",
                   "shot InGamePanel",
                   "goal home",
                   "pass CoinRushPanel " // NOLINT(bugprone-suspicious-missing-comma): one step in two lines
                   "Later,Option2,Use,Close,CoinRush LeaderboardProgressPanel,GameOverPanel,LootBoxPopup",
                   "snap CoinRushPanel versus",
                   "kickoff",
                   "wait 1",
                   "shot CoinRushPanel",
                   "autoplay 8",
                   "shot CoinRushPanel playing",
                   "autoplay",
                   "shot CoinRushOverPanel"}},
        {.Name = "an Apple phone's first start, with the tracking pre-prompt and the push question",
         .Preferences = menuPlayer,
         .Settings = R"({"idfaAuthorizationWithCustomUi": true, "permissionInterval": 1, "matchTime": 20})",
         .Options = {"--platform", "ios"},
         .Steps = {"shot IDFAAuthorizationOverlay", "tap Later", "pass Play Later -", "tap Play", "kickoff",
                   "goal home", "pass Home Later,Close,Option2,Use GeneralInfoPopup", "tap Home",
                   "pass Play Later,Close GeneralInfoPopup"}},
        {.Name = "a stored league prize, then a level's unlock without gift boxes, the energy popup and a loss",
         .Preferences =
             {{"Level", "4"},
              {"WinCountAtCurrentLevel", "30"},
              {"CompletedTutorials", MenuTutorials},
              {"UnclaimedRewards",
               R"('{"_list":[{"sourceType":1,"sourceId":5,"reward":"{\"mode\":1,\"rank\":3,\"soft\":1250}"}]}')"}},
         .Settings = R"({"lootboxEnabled": false, "enableEnergy": true})",
         .Steps = {"shot OrvRewardPopup", "pass Play Close -", "tap Play", "kickoff", "goal home",
                   "pass Home Close UnlockPopup", "shot GameOverPanel won", "tap AddEnergy", "shot EnergyPopup",
                   "tap Close", "wait 1", "tap Home", "pass Play Close -", "tap Play", "kickoff", "goal away",
                   "pass Home Close -", "shot GameOverPanel lost"}},
        {.Name = "the tap-timing result of two wins, and the item that it fills offered for a video",
         .Settings = R"({"tapTimingGameOverEnabled": true})",
         .Steps = {"until Play 30", "wait 2", "tap Play", "kickoff", "goal home", "shot TapTimingGameOverPanel",
                   "until Home 10", "tap Home", "until Play 20", "wait 2", "tap Play", "kickoff", "goal home",
                   "shot RewardAdPopup"}},
        {.Name = "the three-row upgrades' menu",
         .Preferences = {{"Level", "6"}, {"CompletedTutorials", MenuTutorials}},
         .Settings = R"({"newUpgradeSystemEnabled": true})",
         .Steps = {"until Play 30", "shot NewUpgradeSystemMainMenuPanel"}},
        {.Name = "a player with 10 coins: the coin pack on the spot, bought, and a failed purchase in the shop",
         .Preferences = {{"Level", "6"}, {"CurrencyAmount", "10.0"}, {"CompletedTutorials", MenuTutorials}},
         .Settings = R"({"psAlternativeNotEnoughCoins": true})",
         .Steps = {"until Play 30",
                   "wait 2",
                   "tap Upgrades",
                   "until UpgradePanel 5",
                   "wait 1",
                   "tap BuySpeed",
                   "shot AlternativeNotEnoughCoinsPopup",
                   "tap BuyCoins",
                   "wait 0.5",
                   "snap LoadingOverlay",
                   "shot PurchaseSuccessOverlay",
                   "until Close 2",
                   "tap Close",
                   "wait 1",
                   "service store fail",
                   "tap Close",
                   "until Play 5",
                   "tap Shop",
                   "until PremiumShopPopup 5",
                   "wait 1",
                   "tap CoinPack2",
                   "shot PurchaseFailedOverlay"}},
        {.Name = "a free upgrade offered on the way home after a level-up",
         .Preferences = {{"Level", "5"},
                         {"WinCountAtCurrentLevel", "10"},
                         {"PlayedMatchCountWithoutUpgrade", "6"},
                         {"OpenedFirstLootbox", "1"},
                         {"CurrencyAmount", "5000.0"},
                         {"CompletedTutorials", MenuTutorials}},
         .Settings = R"({"rewardedUpgradeEnabled": true})",
         .Steps = {"until Play 30", "wait 2", "tap Play", "kickoff", "goal home", "pass Home Close -", "tap Home",
                   "shot RewardedUpgradePopup"}},
        {.Name = "the menu's offer buttons in a season with both costumes on, and a backend that wants a newer game",
         .Preferences = {{"Level", "5"}, {"WinCountAtCurrentLevel", "0"}, {"CompletedTutorials", MenuTutorials}},
         .Settings = R"({"spEnabled": true, "xmasCostumeActive": true, "halloweenCostumeActive": true})",
         .Steps = {"until Play 30",
                   "wait 3",
                   "shot MainMenuPanel offers",
                   "tap StarterPack",
                   "shot PremiumShopStarterPackPanel",
                   "tap Close",
                   "until Play 5",
                   "wait 1",
                   "tap SantaPack",
                   "shot PremiumShopSantaPackPanel",
                   "tap Close",
                   "until Play 5",
                   "wait 1",
                   "tap HalloweenPack",
                   "shot PremiumShopHalloweenPackPanel",
                   "tap Close",
                   "until Play 5",
                   "wait 1",
                   "open StarterPackPanel",
                   "shot StarterPackPanel",
                   "tap Close",
                   "until Play 5",
                   "wait 1",
                   "open UpdateRequiredPopup",
                   "shot UpdateRequiredPopup"}},
        {.Name = "a video asked for when no ad can be had",
         .Preferences = {{"Level", "2"}, {"WinCountAtCurrentLevel", "0"}},
         .Steps = {"service ads nofill", "until Play 30", "wait 3", "tap Play", "kickoff", "goal home",
                   "until GameOverPanel 30", "until Multiply 20", "tap Multiply", "shot AdsNotReadyOverlay"}},
    };
}

// Cuts a text at each separator and drops empty parts as well as a lone "-". So "Later,Close"
// gives two parts, while "" and "-" both give an empty list, which is how a step says that it has
// no answers or shots.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        // This also applies when a whole step is cut at its spaces: "pass Play Later -" becomes
        // three words, and Step then takes the absent fourth as an empty list of shots.
        if (!part.empty() && part != "-")
            parts.push_back(part);
    }
    return parts;
}

// Starts the game inside this process, through the same option parser that a command line would go
// through. The profile folder must exist already and hold the preferences, because the settings
// file is written into it here and the driver is built before this returns.
std::unique_ptr<Playtest::Driver> StartGame(const fs::path& profile, const std::string& settings,
                                            const std::vector<std::string>& extra, const std::string& size) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the options that name it are parsed.
    std::ofstream(profile / "settings.json") << settings;
    std::vector<std::string> words = {"velotrix-screenshots",
                                      "--profile",
                                      profile.string(),
                                      "--settings",
                                      (profile / "settings.json").string(),
                                      "--seed",
                                      "1",
                                      "--now",
                                      Calendar,
                                      "--size",
                                      size};
    // The list of words must be complete before the pointers below are taken: adding a word later
    // could move the strings and leave the pointers dangling.
    words.insert(words.end(), extra.begin(), extra.end());
    std::vector<const char*> arguments;
    for (const std::string& word : words)
        arguments.push_back(word.c_str());
    const std::optional<App::Options> options =
        App::Options::Parse(App::Program::Driver, static_cast<int>(arguments.size()), arguments.data());
    // Thrown inside a child process, this becomes the error text of that run and does not stop the
    // other runs.
    if (!options)
        throw std::runtime_error("the game's options were refused");
    return std::make_unique<Playtest::Driver>(*options);
}

/// Every view that the game defines, whichever manager holds it.
Json DefinedViews() {
    // Called once a game has been started, as the managers belong to it. The list is a plain
    // concatenation; main puts the names of all runs into a set, so repeats do no harm.
    Json views = Json::Array();
    const std::vector<Ref<Orvanta::ContentManagerBase>> managers = {Orvanta::Nav::Panel(), Orvanta::Nav::Popup(),
                                                                    Orvanta::Nav::Overlay()};
    for (const Ref<Orvanta::ContentManagerBase>& manager : managers) {
        for (const std::string& view : manager->Definitions().Keys())
            views.Add(view);
    }
    return views;
}

/// Plays one tour at one shape of screen, and notes in `shots` each picture with whether play reached its view.
class TourRun {
public:
    // Keeps only a reference to the driver, which must outlive this object. The aspect is the
    // short name used in file names, not the size in pixels.
    TourRun(Playtest::Driver& driver, fs::path folder, std::string aspect)
        : _driver(driver), _folder(std::move(folder)), _aspect(std::move(aspect)) {}

    // Carries out one step of a tour, or throws. The four verbs of the tours are handled here, and
    // any other step goes to the driver word for word.
    void Step(const std::string& step) {
        // Arguments that a step must have are read with `at`, so a step that lacks one throws and
        // is reported as the run's error. Optional ones are checked against the size first.
        const std::vector<std::string> words = Split(step, ' ');
        const std::string& verb = words.at(0);
        if (verb == "shot" || verb == "snap") {
            // A shot is a snap with two waits before it: "shot MainMenuPanel settings" waits up to
            // 15 seconds for the panel, then 0.8 seconds more, and then takes the same path as a
            // snap.
            if (verb == "shot") {
                Do("until " + words.at(1) + fmt::format(" {}", OpeningSeconds));
                Do(fmt::format("wait {}", SettlingSeconds));
            }
            Shoot(words.at(1), words.size() > 2 ? words[2] : "");
        } else if (verb == "press") {
            Press(words.at(1));
        } else if (verb == "pass") {
            Pass(words.at(1), Split(words.size() > 2 ? words[2] : "", ','),
                 Split(words.size() > 3 ? words[3] : "", ','));
        } else {
            // Remembered for the rest of the run, so every later picture of this view is marked as
            // not reached by play. Pictures taken before the `open` keep their mark.
            if (verb == "open")
                _opened.insert(words.at(1));
            Do(step);
        }
    }

    const Json& Shots() const { return _shots; }

private:
    // Runs a driver command that has to succeed. A refusal becomes an exception with the command,
    // the driver's reason and the place in the game, which ends the tour, since the steps after it
    // would start from the wrong view.
    Json Do(const std::string& command) {
        Json answer = _driver.Execute(command);
        if (!Soak::Ok(answer))
            throw std::runtime_error(
                fmt::format("{}: {}; {}", command, answer["error"].AsString().value_or("?"), Soak::Where(_driver)));
        return answer;
    }

    // A view counts as shown in any of the three layers, so a panel still counts while a popup
    // lies over it. A layer without a string value never matches.
    static bool Shows(const Json& ui, const std::string& view) {
        return ui["panel"].AsString() == view || ui["popup"].AsString() == view || ui["overlay"].AsString() == view;
    }

    // Checks that the view is open, writes the picture and records it. The check and the list of
    // faults use one `ui` answer, taken just before the picture with no wait between them, so that
    // they describe what the picture shows.
    void Shoot(const std::string& view, const std::string& label) {
        const Json ui = Do("ui");
        if (!Shows(ui, view))
            throw std::runtime_error(view + " is not open; " + Soak::Where(_driver));
        // For example "MainMenuPanel-settings-9x16.png", or "MainMenuPanel-9x16.png" without a
        // label. The tour is not part of the name, so two pictures of a view at the same shape
        // need different labels if both are to be kept.
        const std::string file = fmt::format("{}{}-{}.png", view, label.empty() ? "" : "-" + label, _aspect);
        Do("screenshot " + (_folder / file).string());
        // What the driver sees wrong in the picture: a text cut off, or a character that no font can draw.
        Json faults = Json::Array();
        // Goes through all widgets of the screen, not just those of the view being shot, so a
        // fault in a panel behind a popup is noted under the popup's picture. One widget can add
        // both faults.
        for (const Json& widget : ui["widgets"].Items()) {
            const std::string said = fmt::format("{} \"{}\"", widget["name"].AsString().value_or("?"),
                                                 widget["text"].AsString().value_or(""));
            if (widget["clipped"] == Json(true))
                faults.Add(said + " is cut off");
            if (widget["missingGlyphs"] == Json(true))
                faults.Add(said + " lacks a glyph");
        }
        _shots.Add(
            Json::Object({{"view", view}, {"file", file}, {"byPlay", !_opened.contains(view)}, {"faults", faults}}));
    }

    // Finds the first widget of that name that can be tapped now. One that is present but not
    // tappable is passed over, so an empty result means either "absent" or "not ready yet".
    std::optional<Json> Widget(const Json& ui, const std::string& name) {
        for (const Json& widget : ui["widgets"].Items()) {
            if (widget["name"].AsString() == name && widget["tappable"] == Json(true))
                return widget;
        }
        return std::nullopt;
    }

    // Sends the finger down and up as separate commands, aimed at the widget's middle. Unlike Pass
    // it does not wait for the widget, so the step before it must have brought the widget up.
    void Press(const std::string& name) {
        const std::optional<Json> widget = Widget(Do("ui"), name);
        if (!widget)
            throw std::runtime_error(name + " cannot be tapped; " + Soak::Where(_driver));
        const Json& rect = (*widget)["rect"];
        // The rectangle holds left, top, width and height in that order. With [100, 40, 60, 20]
        // the middle is 100 + 60 / 2 = 130 across and 40 + 20 / 2 = 50 down.
        const auto middle = [&](int corner, int size) {
            return rect[corner].AsDouble().value_or(0) + rect[size].AsDouble().value_or(0) / 2;
        };
        Do(fmt::format("down {} {}", middle(0, 2), middle(1, 3)));
        Do("up");
    }

    // Gets through a stretch whose popups may come in varying number and order. Each look first
    // takes the pictures still wanted, then checks for the target, and only then taps an answer.
    // That order matters: a tap could close a view before its picture is taken, and a return on
    // reaching the target would skip a picture that was due on the same look.
    void Pass(const std::string& target, const std::vector<std::string>& answers, std::vector<std::string> shots) {
        for (int look = 0; look < PassLooks; ++look) {
            Do("wait 1");
            for (auto view = shots.begin(); view != shots.end();) {
                // Asked of the driver directly and not through Do, because "not open" is an
                // ordinary answer here and must not end the tour. The 0 makes it a check without
                // waiting.
                if (Soak::Ok(_driver.Execute("until " + *view + " 0"))) {
                    Do(fmt::format("wait {}", SettlingSeconds));
                    Shoot(*view, "");
                    // Each view is shot once at most, at its first appearance. `erase` returns the
                    // element after the removed one, which is why the iterator moves on by itself
                    // only in the other branch.
                    view = shots.erase(view);
                } else {
                    ++view;
                }
            }
            // Read after the pictures, since each of them let the game run on for the settling
            // time and the screen may have changed meanwhile.
            const Json ui = Do("ui");
            // The target may be a view or a button: "pass CoinRushPanel" ends when that panel
            // shows, "pass Home" when a widget called Home can be tapped. Shots that have not come
            // by then are left out without an error here; main reports the view if no other run
            // pictured it.
            if (Shows(ui, target) || Widget(ui, target))
                return;
            // The order of the answers is their priority, and a look taps one at most. With
            // "Later,Close" and both on the screen, Later is tapped, and Close gets its turn on a
            // later look if it is still there.
            for (const std::string& answer : answers) {
                if (Widget(ui, answer)) {
                    Do("tap " + answer);
                    break;
                }
            }
        }
        // Reached after 40 looks, which is at least 40 seconds of waiting, more if pictures were
        // taken on the way.
        throw std::runtime_error(target + " did not come; " + Soak::Where(_driver));
    }

    Playtest::Driver& _driver;
    fs::path _folder;
    std::string _aspect;
    // Views that the driver's `open` was asked for so far in this run.
    std::set<std::string> _opened;
    // One object for each picture, with the keys view, file, byPlay and faults that main reads
    // when it writes the report.
    Json _shots = Json::Array();
};

/// A match from the play button to its result, every tenth of a second: the versus screen and kick-off, play with
/// its slides and falls, each goal with its replay, time-up and the result. Each frame is named by its number and what
/// is happening.
int RecordMatch(Playtest::Driver& driver, const fs::path& folder, const std::string& name) {
    // Bounds the kick-off and the play together. At a tenth of a second each, 3000 frames are 300
    // seconds, so this limit is met before the 600 seconds of LongestPlay. The 80 frames of the
    // result, 8 seconds, come on top of it.
    constexpr int MostFrames = 3000;
    constexpr int ResultFrames = 80;
    constexpr double EndingSeconds = 2; ///< Of play left, from which on a frame counts as time-up.
    constexpr double LongestPlay = 600;
    fs::create_directories(folder);
    int frame = 0;
    // The counter runs through all phases of the match and is padded to four digits, so sorting
    // the files by name puts them in order of time, as in "goal-0041-kickoff.png" followed by
    // "goal-0042-play.png".
    const auto shoot = [&](const std::string& label) {
        driver.Execute(
            fmt::format("screenshot {}", (folder / fmt::format("{}-{:04}-{}.png", name, frame++, label)).string()));
    };
    const std::string wait = fmt::format("wait {}", FrameSeconds);
    const auto playing = [&] { return driver.Execute("match")["playing"] == Json(true); };
    // Answers are not checked in this function, unlike in TourRun. If play never begins, the loop
    // below ends at MostFrames.
    for (const char* command : {"until Play 30", "wait 2", "tap Play"})
        driver.Execute(command);
    while (frame < MostFrames && !playing()) {
        driver.Execute(wait);
        shoot("kickoff");
    }

    // The driver's scripted finger, kept from frame to frame as `autoplay` keeps it.
    const std::unique_ptr<Playtest::ScriptedPlayer> player = Playtest::ScriptedPlayer::ForPlayUnderWay();
    // Lives outside the callback, because a drag lasts over many frames and the finger's state has
    // to carry over from one to the next.
    Playtest::Thumb thumb;
    // The number of driver frames between two pictures. If a driver frame lasted 1/60 second, it
    // would be 0.1 * 60 = 6. It is rounded, not cut off, because the division can come out just
    // below the whole number.
    const int framesApart = static_cast<int>(std::lround(FrameSeconds / Playtest::Driver::FrameSeconds));
    int frames = 0;
    // Play goes through RunUntil and not through `wait` commands, so that the scripted player can
    // act at every call of this function while only every framesApart-th call takes a picture.
    // Returning true ends the run.
    driver.RunUntil(
        [&] {
            // Checked before the player acts, so the finger gets no further move once play has
            // ended or the pictures have run out.
            if (player->HasPlayEnded() || frame >= MostFrames)
                return true;
            player->Act(thumb);
            if (++frames % framesApart == 0) {
                const Json match = driver.Execute("match");
                const bool ending = match["remaining"].AsDouble().value_or(0) < EndingSeconds;
                // Time-up wins over everything, and only "play" can turn into "tackle". With 1.5
                // seconds left and a character sliding, the frame is still "timeup"; while play is
                // halted, it stays "goal" whatever the characters do. A missing remaining time
                // reads as 0 and so gives "timeup" too.
                std::string label = ending ? "timeup" : match["playing"] == Json(true) ? "play" : "goal";
                for (const Json& character : match["characters"].Items()) {
                    const std::string state = character["state"].AsString().value_or("");
                    if (label == "play" && (state == "Sliding" || state == "Tackled"))
                        label = "tackle";
                }
                shoot(label);
            }
            return false;
        },
        LongestPlay);
    // Play can end in the middle of a drag, and the finger must not stay down on the screens that
    // follow.
    thumb.Lift();
    for (int tenth = 0; tenth < ResultFrames; ++tenth) {
        driver.Execute(wait);
        // The game stays on the match's panel for a while after the end. Those frames are called
        // "timeup" in both recordings, and the first other panel starts "result".
        shoot(driver.Execute("ui")["panel"].AsString() == "InGamePanel" ? "timeup" : "result");
    }
    // The counter was raised after each name was made, so it now equals the number of pictures
    // asked for.
    return frame;
}

/// What a run leaves for the report.
struct RunResult {
    // The tour and the aspect are set by the parent before the child starts. The other fields are
    // filled in by the child and come back through its result file.
    std::string Tour;
    std::string Aspect;
    Json Shots = Json::Array();
    Json Defined = Json::Array();
    int Frames = 0; ///< Of a match recorded frame by frame.
    // Empty when the run got through all its steps. The pictures of a run that stopped early are
    // kept beside the error.
    std::string Error;
};

// The keys must match those that main reads back. The tour and the aspect are written as well,
// though main keeps its own copies of them.
Json ToJson(const RunResult& result) {
    return Json::Object({{"tour", result.Tour},
                         {"aspect", result.Aspect},
                         {"shots", result.Shots},
                         {"defined", result.Defined},
                         {"frames", result.Frames},
                         {"error", result.Error}});
}

/// Runs `work` on a fresh profile in a child process, which writes its result where the parent finds it.
pid_t StartRun(const fs::path& scratch, int index, const std::function<void(const fs::path&, RunResult&)>& work,
               RunResult result) {
    // At least two digits, so index 3 gives "run-03". Main builds the same path again to find the
    // result and the log, so both places have to change together.
    const fs::path profile = scratch / fmt::format("run-{:02}", index);
    fs::create_directories(profile);
    // The child works on its own copy of `result`, and nothing it changes in memory reaches the
    // parent, hence the file. The lambda is mutable because `work` fills in that copy.
    return Soak::Fork(
        [profile, work, result]() mutable {
            try {
                work(profile, result);
            } catch (const std::exception& failure) {
                result.Error = failure.what();
            }
            // Written after a failure too, with whatever the run had gathered by then.
            std::ofstream(profile / "result.json") << ToJson(result).ToText();
            // A failed step still ends with success, as its error is in the file. Any other status
            // therefore means that the game itself broke down before it could report.
            return EXIT_SUCCESS;
        },
        profile / "log.txt");
}

} // namespace

// Builds a queue of runs, plays each in a child process with at most `jobs` at once, and copies
// each result back into its queue entry. When all have ended it writes views.md and prints the
// failures. The exit status is a failure if a run broke off or a defined view has no picture.
int main(int argc, char** argv) {
    CLI::App parser("Writes a picture of each of Velotrix's views at three shapes of screen, and a match frame by "
                    "frame; see docs/screenshots.md.");
    parser.set_version_flag("--version", "velotrix-screenshots " VELOTRIX_VERSION);
    std::string output;
    bool quick = false;
    int jobs = 2;
    std::string language = "en";
    parser.add_option("folder", output, "The folder for the pictures")->required();
    parser.add_option("--language", language, "The code of the language to show (default: en)")
        ->check([](const std::string& code) {
            // CLI11 takes an empty string as "valid" and any other as the message to show the
            // user.
            for (const Engine::Localization::Language& known : Engine::Localization::Languages()) {
                if (known.Code == code)
                    return std::string();
            }
            return "the game has no language " + code;
        });
    parser.add_flag("--quick", quick, "Every view at 9:16 only, and no match");
    parser.add_option("--jobs", jobs, "Games at once (default: 2)")->check(CLI::PositiveNumber);
    // Returns from main on a bad option and also after `--help` or `--version`, so it stands
    // before the first folder is made.
    CLI11_PARSE(parser, argc, argv);

    // Made absolute because the path goes into the driver's screenshot commands and must not
    // depend on the current folder.
    const fs::path folder = fs::absolute(output);
    fs::create_directories(folder);
    const fs::path scratch = Soak::MakeFolder("velotrix-screenshots");

    // Work runs in the child; Result stays in the parent, first with only the tour and aspect,
    // later with what the child sent back.
    struct Job {
        std::function<void(const fs::path&, RunResult&)> Work;
        RunResult Result;
    };
    std::vector<Job> queue;
    const std::string languageRow = "'" + language + "'";
    // With the nine tours above, a full run queues 9 * 3 tours and 2 matches, 29 games in all, and
    // a quick one queues 9.
    const std::vector<Aspect> aspects = quick ? std::vector<Aspect>{Aspects.front()} : Aspects;
    for (const Tour& tour : Tours()) {
        for (const Aspect& aspect : aspects) {
            // Everything is captured by value, because the work is started long after these loop
            // variables are gone.
            queue.push_back({[tour, aspect, folder, languageRow](const fs::path& profile, RunResult& result) {
                                 Soak::WritePreferences(profile, tour.Preferences);
                                 Soak::WritePreferences(profile, {{"Language", languageRow}});
                                 const auto driver = StartGame(profile, tour.Settings, tour.Options, aspect.Size);
                                 // Taken before the first step, so that a tour that stops early
                                 // still contributes its list of views to the check for missing
                                 // pictures.
                                 result.Defined = DefinedViews();
                                 TourRun run(*driver, folder, aspect.Name);
                                 try {
                                     for (const std::string& step : tour.Steps)
                                         run.Step(step);
                                 } catch (...) {
                                     // Saves the pictures made before the failing step, then
                                     // passes the same exception on to StartRun, which turns it
                                     // into the error text.
                                     result.Shots = run.Shots();
                                     throw;
                                 }
                                 result.Shots = run.Shots();
                                 driver->Execute("quit");
                             },
                             {.Tour = tour.Name, .Aspect = aspect.Name}});
        }
    }
    // One match decided by a goal, and one so short that its time runs out, overtime and all.
    const std::pair<const char*, const char*> matches[] = {{"goal", "{}"},
                                                           {"timeup", R"({"matchTime": 5, "extraTime": 3})"}};
    // The name becomes the start of each file name. Both matches write into one folder, and this
    // prefix keeps their frames apart.
    for (const auto& [name, settings] : matches) {
        if (quick)
            break;
        queue.push_back(
            {[folder, name, settings, languageRow](const fs::path& profile, RunResult& result) {
                 Soak::WritePreferences(profile, Soak::ReadyPlayer(3));
                 Soak::WritePreferences(profile, {{"Language", languageRow}});
                 const auto driver = StartGame(profile, settings, {}, Aspects.front().Size);
                 result.Frames = RecordMatch(*driver, folder / "match", name);
             },
             {.Tour = fmt::format("a match frame by frame, to a {}", name), .Aspect = Aspects.front().Name}});
    }

    // Real time, not game time: each run gets 15 minutes from its start, measured on the steady
    // clock so that a change of the system time does not matter.
    constexpr double RunSeconds = 900;
    std::map<pid_t, std::chrono::steady_clock::time_point> running;
    std::map<pid_t, int> indexOf;
    std::vector<std::string> failures;
    std::size_t next = 0;
    // Goes on until nothing is left to start and no child is still running. Each turn fills the
    // free places first and then waits for one child, so there is always at least one to wait for.
    while (next < queue.size() || !running.empty()) {
        while (next < queue.size() && static_cast<int>(running.size()) < jobs) {
            const pid_t child = StartRun(scratch, static_cast<int>(next), queue[next].Work, queue[next].Result);
            running[child] = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::seconds>(
                                                                    std::chrono::duration<double>(RunSeconds));
            // The index is raised only here, after StartRun has used it for the folder and the
            // queue entry.
            indexOf[child] = static_cast<int>(next++);
        }
        const auto [child, ending] = Soak::AwaitAny(running);
        // Frees the place for the next run. The entry in indexOf stays behind, which is harmless:
        // if the system gives the same process id to a later child, the assignment above replaces
        // it.
        running.erase(child);
        const int index = indexOf[child];
        const fs::path run = scratch / fmt::format("run-{:02}", index);
        const std::optional<Json> result = Json::Parse(Soak::ReadText(run / "result.json"));
        // The game itself failed: it did not finish, ended with another status, or left no
        // readable result. Its queue entry keeps empty lists, so views that only this run would
        // have shown are reported as missing as well.
        if (!ending.Finished || ending.Status != 0 || !result) {
            failures.push_back(fmt::format("{} at {}: the game ended with status {}; see {}", queue[index].Result.Tour,
                                           queue[index].Result.Aspect, ending.Status, (run / "log.txt").string()));
            continue;
        }
        // Results go back to the place of their run in the queue, so the report does not depend on
        // which child happened to end first.
        RunResult& kept = queue[index].Result;
        kept.Shots = (*result)["shots"];
        kept.Defined = (*result)["defined"];
        kept.Frames = (*result)["frames"].AsInt().value_or(0);
        kept.Error = (*result)["error"].AsString().value_or("");
        if (!kept.Error.empty())
            failures.push_back(fmt::format("{} at {}: {}", kept.Tour, kept.Aspect, kept.Error));
        // Only one of the two numbers is above zero: a tour has shots and no frames, a recorded
        // match has frames and no shots.
        std::cout << fmt::format("{} at {}: {} pictures{}\n", kept.Tour, kept.Aspect, kept.Shots.Size() + kept.Frames,
                                 kept.Error.empty() ? "" : ", stopped")
                  << std::flush;
    }

    // Each view with the tour that first reached it, and its pictures.
    std::set<std::string> defined;
    // By view: the tour credited with it, and whether play reached it there. The map keeps the
    // table sorted by name.
    std::map<std::string, std::pair<std::string, bool>> reached;
    std::map<std::string, std::vector<std::string>> files;
    for (const Job& job : queue) {
        for (const Json& view : job.Result.Defined.Items())
            defined.insert(view.AsString().value_or(""));
        for (const Json& shot : job.Result.Shots.Items()) {
            const std::string view = shot["view"].AsString().value_or("");
            // `try_emplace` leaves an existing entry alone, so the first picture in queue order
            // decides both the tour and the mark. The file names are collected from all runs.
            reached.try_emplace(view, job.Result.Tour, shot["byPlay"] == Json(true));
            files[view].push_back(shot["file"].AsString().value_or(""));
        }
    }
    std::ofstream index(folder / "views.md");
    index << "| View | Reached by | Pictures |\n|---|---|---|\n";
    for (const auto& [view, how] : reached) {
        index << fmt::format("| {} | {}{} | {} |\n", view, how.second ? "play: " : "the driver's `open`, after ",
                             how.first, fmt::join(files[view], ", "));
    }
    // Faulty texts are listed in views.md and counted on the console, but they are not failures
    // and leave the exit status as it is.
    std::vector<std::string> faults;
    for (const Job& job : queue) {
        for (const Json& shot : job.Result.Shots.Items()) {
            for (const Json& fault : shot["faults"].Items())
                faults.push_back(
                    fmt::format("{}: {}", shot["file"].AsString().value_or(""), fault.AsString().value_or("")));
        }
    }
    if (!faults.empty())
        index << fmt::format("\nTexts that do not show whole:\n\n- {}\n", fmt::join(faults, "\n- "));
    std::vector<std::string> missing;
    // Compares what the game defines with what was pictured, so a view added to the game without a
    // step in some tour makes the whole run fail. This holds for `--quick` too, which drops shapes
    // of screen but no tours.
    for (const std::string& view : defined) {
        if (!reached.contains(view))
            missing.push_back(view);
    }
    if (!missing.empty())
        failures.push_back(fmt::format("no picture of {}", fmt::join(missing, ", ")));
    for (const auto& [view, how] : reached) {
        if (!how.second)
            std::cout << view << " is opened by the driver: play does not reach it here\n";
    }
    std::cout << fmt::format("{} of {} views in {}; {} texts do not show whole (see views.md)\n", reached.size(),
                             defined.size(), folder.string(), faults.size());
    for (const std::string& failure : failures)
        std::cerr << "velotrix-screenshots: " << failure << '\n';
    // Kept after a failure, because the messages above point to the logs in it.
    if (failures.empty())
        fs::remove_all(scratch);
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
