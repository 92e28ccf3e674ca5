/*
 * Checks which log lines are written and in what form, and how a singleton component is looked up.
 * LoggedLines collects the output, so a dropped line shows as a missing element. The debug switch
 * is static and silences a logger whatever its level.
 */
#include "framework/OrvLog.h"

#include "framework/SingletonBehaviour.h"
#include "support/EngineTest.h"
#include "support/LoggedLines.h"

using namespace Engine;
using namespace Orvanta;

namespace Sample {
// Stands in a named namespace because the message expected below contains its qualified name.
class Referee : public SingletonBehaviour<Referee> {};
} // namespace Sample

namespace {

using OrvLogTest = EngineTest;
using SingletonBehaviourTest = EngineTest;

TEST_F(OrvLogTest, WritesWhatReachesItsLevelWhileTheSwitchIsOn) {
    const LoggedLines log;
    OrvLog logger("Match", DebugLevels::Warning);
    logger.Info("dropped");
    logger.Warning("late", "KickOff");
    // None does not mean silence: with it even a Debug line is written, while the switch below
    // stops even an Error.
    logger.DebugLevel = DebugLevels::None;
    logger.Debug("detail");
    OrvLog::SetDebugModeOn(false);
    logger.Error("silenced");
    EXPECT_THAT(log.Lines, testing::ElementsAre("[Match] [KickOff]: late", "[DEBUG] [Match] : detail"));
}

TEST_F(OrvLogTest, MakesAMessageOnlyForALineThatItWrites) {
    const LoggedLines log;
    const OrvLog logger("Board", DebugLevels::Error);
    int made = 0;
    const auto reply = [&made] {
        ++made;
        return std::string("the whole reply");
    };
    // Two refusals for different reasons: Debug lies below the Error level, and then the switch is
    // off. The callable must not run for either.
    logger.Debug(reply);
    OrvLog::SetDebugModeOn(false);
    logger.Error(reply);
    EXPECT_EQ(made, 0);
    OrvLog::SetDebugModeOn(true);
    logger.Error(reply, "Refresh");
    EXPECT_EQ(made, 1);
    EXPECT_THAT(log.Lines, testing::ElementsAre("[Board] [Refresh]: the whole reply"));
}

TEST_F(SingletonBehaviourTest, FindsOnlyAnActiveOneAndFindsItsSuccessor) {
    using Sample::Referee;
    const LoggedLines log;
    SceneObject& first = Scene::Create("First");
    first.SetActive(false);
    const Referee& referee = first.Add<Referee>();
    EXPECT_FALSE(Referee::Instance());
    EXPECT_THAT(log.Lines,
                testing::ElementsAre("An instance of Sample::Referee is needed in the scene, but there is none."));

    first.SetActive(true);
    EXPECT_EQ(Referee::Instance().Get(), &referee);
    // The second joins while the first is still the one found, so the later lookup must let go of
    // the destroyed one.
    const Referee& successor = Scene::Create("Second").Add<Referee>();
    first.Destroy();
    RunFrames();
    EXPECT_EQ(Referee::Instance().Get(), &successor);
}

} // namespace
