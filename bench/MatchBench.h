#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Measurements of the game played through the driver's own code, one match in each process.
namespace Bench {

/// Who plays the human's character, and how strong the bots are.
struct MatchSetup {
    std::string Name;
    bool Finger = true;  ///< The scripted finger; otherwise nobody touches the screen.
    int Level = 1;       ///< The player's level, written to the preferences before the start.
    int DrawnFrames = 0; ///< Frames of play to draw at full quality and time; then the match is left unfinished.
    bool Boids = false;  ///< The bots flock, as the remote setting "boidsEnabled" asks.
    /// Instead of playing, opens every view of the menu and of a won and a lost match, drawing and timing every frame.
    bool Views = false;
    /// Instead of a match, wins one and plays the Coin Rush that it offers with all of the rush's waves out at once,
    /// drawing and timing every frame.
    bool CoinRush = false;
    bool League = false; ///< Instead of playing, flicks through a league list of 10,000 rows, timing every frame.
    /// Instead of playing, takes a handshake whose reply has the `Shape`, timing the frames that read it.
    bool Handshake = false;
    /// Instead of playing, fills the queue of unclaimed rewards and times what it costs, and what saves cost.
    bool Rewards = false;
    /// Instead of playing to win, runs the human's character to each corner flag of both halves in turn, on this
    /// stadium, and looks through the game's camera after every frame.
    std::optional<int> CornersOf;
    /// Play is followed by the framing camera, as the remote setting "framingCameraEnabled" asks.
    bool Framing = false;
    /// With drawing, instead of playing: the settings carry the upgrade tables of `MatchStartTables`, and the frames
    /// from the tap on Play to the kick-off are timed.
    std::string Tables;
    /// Of the handshake's reply, or with `League`, of the ranking list that the game fetches at its start instead of
    /// the list that is flicked: one of `ReplyShapes`.
    std::string Shape;
    /// Instead of playing, makes each sync of the disk take this many milliseconds more and times the frames of the
    /// moments that save: the menu left alone, a purchase and a match's end.
    std::optional<int> SlowSyncs;
};

/// Of the frames of play seen through the game's camera: how many there were, and in how many its picture missed the
/// ball, the human's character, left his figure too little room, hid his feet behind the stadium, or showed the pitch
/// over less than half of it.
struct PictureCounts {
    int Frames = 0;
    int BallOut = 0;
    int HumanOut = 0;
    int HumanCrowded = 0; ///< His figure within a tenth of the picture from its edge, or beyond it.
    int FeetHidden = 0;   ///< Something of the stadium between the camera and his feet.
    int PitchUnderHalf = 0;
    double LeastPitch = 1;     ///< The smallest share of the picture that showed the pitch.
    double SmallestFigure = 1; ///< The least share of the picture's height that the human's figure spanned.
    /// The smallest share of the lower quarter of the picture above the banner that showed the pitch: the ground about
    /// the player's feet, where a stand behind the camera shows first.
    double LeastLowerPitch = 1;
    double LowerPitchSum = 0; ///< The same share, added up over the frames.
};

/// What the queue of unclaimed rewards cost, in milliseconds and bytes.
struct RewardCosts {
    double ArrivalMilliseconds = 0;    ///< Taking and showing a reply of many rewards.
    double MenuMegabytes = 0;          ///< The process's peak on the menu, before it.
    double ArrivalMegabytes = 0;       ///< Its peak after it.
    int Waiting = 0;                   ///< After it.
    std::vector<double> ClaimsAtBound; ///< Each claim, with the queue as long as it may be.
    std::vector<double> ClaimsAtOne;   ///< Each claim, with one waiting.
    double MergeMilliseconds = 0;      ///< Merging a full queue in its worst shape.
    double NotifyMilliseconds = 0;     ///< Merging, storing and queueing the popups of it.
    double OlderStoreMilliseconds = 0; ///< The first notification of what an older build stored.
    int OlderStoreKept = 0;
    double FreshBytes = 0; ///< The preferences of a new profile.
    double FullBytes = 0;  ///< The same with the queue and the memory of paid ids full.
};

/// What a save of the profile costs, in milliseconds each: a file put in place, and one preference stored.
struct SaveCosts {
    std::vector<double> StateFile;     ///< A stand-in's state of 1 KB, as the store's is.
    std::vector<double> LongStateFile; ///< One at the limit of a state file, 256 KiB.
    std::vector<double> Preference;    ///< One stat of the saved game changed and saved.
};

/// One moment of a run on a slow disk: its longest frame, and the syncs that it made.
struct SaveMoment {
    std::string Name;
    double LongestFrame = 0;         ///< Milliseconds; 0 for a moment whose frames are not timed, such as the start.
    int Frames = 0;                  ///< Timed.
    int LongestAt = 0;               ///< The longest frame's number, from 1.
    int Syncs = 0;                   ///< On the frames' thread.
    int OtherSyncs = 0;              ///< On the local backend's.
    std::vector<std::string> Synced; ///< What the frames' thread synced, in order.
};

/// What one match showed.
struct MatchRecord {
    std::uint64_t Seed = 0;
    std::string Shape; ///< Of the reply it was served, if any.
    int HomeScore = 0;
    int AwayScore = 0;
    bool Ended = false; ///< Play reached the final whistle.

    std::vector<double> GoalSeconds; ///< From each kick-off to its goal.
    double PlayedSeconds = 0;        ///< Of the game's clock, from the first kick-off to the end.
    double ProcessorSeconds = 0;     ///< That this process took for them.

    std::vector<std::string> Escapes; ///< What left the stadium, and when.
    std::vector<std::string> NotANumber;
    double LongestTackled = 0; ///< Seconds that one character stayed in the state at once.
    double LongestSliding = 0;

    int BotSlides = 0;
    int BotGetUps = 0;
    int BotKicks = 0;   ///< Shots and passes.
    int BotPasses = 0;  ///< Kicks that a teammate of the kicker took.
    int ShotGoals = 0;  ///< Goals from a shot, anybody's.
    int OtherGoals = 0; ///< Goals dribbled in, slid in or knocked in.

    std::vector<double> FrameMilliseconds; ///< Of each drawn frame, update and drawing together.
    PictureCounts Picture;                 ///< Of a drawn match or a Coin Rush.
    int Bots = 0;                          ///< Of a Coin Rush, on the pitch when its clock started.
    int CornersHeld = 0;                   ///< Of a run to the corner flags, those at which it held the character.
    int RowViews = 0;                      ///< Of a list that was scrolled, the most that existed at once.
    std::vector<std::string> SlowViews;    ///< Of a walk through the views: its slow frames, and what was open.
    std::vector<std::string> Unreached;    ///< Of a walk through the views: the buttons that never came.
    double ResidentMegabytes = 0;          ///< The most that the process has held in memory.
    RewardCosts Rewards;                   ///< Of a run that fills the queue of unclaimed rewards.
    SaveCosts Saves;                       ///< Of the same run.
    int SyncMilliseconds = 0;              ///< Of a run on a slow disk, what each sync took more.
    std::vector<SaveMoment> SaveMoments;   ///< Of the same run.

    /// Of each second of play: the mean distance from each bot to its nearest team-mate among the bots.
    std::vector<double> BotSpacing;

    Engine::Json ToJson() const;
    static MatchRecord FromJson(const Engine::Json& json);
};

/// Plays a match in this process, on a new profile in `folder`. Throws when the game does not get as far as play.
MatchRecord PlayMatch(const MatchSetup& setup, std::uint64_t seed, const std::string& folder);

/// The most that this process has held in memory, in megabytes.
double PeakResidentMegabytes();

} // namespace Bench
