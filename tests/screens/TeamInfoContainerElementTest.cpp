/*
 * Wires a team card from loose labels and images, runs Initialize on it with a TeamData and reads
 * the widgets back. The constructor prepares card, kit and team before each test, so a test only
 * changes the one thing it is about. Level and rank stay untouched until a remote setting turns
 * them on.
 */
#include "screens/elements/TeamInfoContainerElement.h"

#include "data/models/CustomizationItemData.h"
#include "data/models/TeamData.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/LeaderboardController.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"

using namespace Engine;
using namespace Game;

namespace {

class TeamInfoContainerElementTest : public EngineTest {
protected:
    TeamInfoContainerElementTest() {
        // The card's flags come from this controller's list: "JP" has its own sprite, and other
        // nationalities fall back to the default one.
        auto& leagues = Scene::Create("Leagues").Add<LeaderboardController>();
        leagues.CountryFlags.DefaultFlag = Globe;
        leagues.CountryFlags.Flags.Add("JP", Japan);

        const auto label = [](const char* name) { return &Scene::Create(name).Add<Label>(); };
        const auto image = [](const char* name) { return &Scene::Create(name).Add<Image>(); };
        Card.TeamNameText = label("Name");
        Card.LevelText = label("Level");
        Card.RankText = label("Rank");
        Card.BgImage = image("Background");
        Card.FlagImage = image("Flag");
        Card.TeamImage = image("Kit");
        Card.RankTextContainer = &Scene::Create("RankContainer");

        Kit.MainColor = {0.2f, 0.4f, 0.9f};
        Kit.Icon = Sprites::Rounded(3);
        // Team keeps only the address of Kit, so both are members and live equally long.
        Team = {.Name = "Roos", .Level = 12, .Rank = 3, .Nationality = "JP", .UniformData = &Kit};
    }

    const SpritePtr Globe = Sprites::Rounded(1);
    const SpritePtr Japan = Sprites::Rounded(2);
    // Default member initialisers run before the constructor's body, so the card and both sprites
    // exist when the body uses them.
    TeamInfoContainerElement& Card = Scene::Create("Card").Add<TeamInfoContainerElement>();
    UniformItemData Kit;
    TeamData Team;
};

TEST_F(TeamInfoContainerElementTest, TheCardShowsTheTeamWithItsFlagAndLeavesTheProfileOut) {
    // The marker text must survive Initialize, which shows that the level is not written at all,
    // not even as an empty text.
    Card.LevelText->SetText("before");
    Card.Initialize(Team, true);
    EXPECT_EQ(Card.TeamNameText->Text(), "Roos");
    EXPECT_EQ(Card.TeamImage->Picture(), Kit.Icon);
    EXPECT_EQ(Card.BgImage->Tint(), Kit.MainColor);
    EXPECT_EQ(Card.FlagImage->Picture(), Japan);
    EXPECT_EQ(Card.LevelText->Text(), "before");

    for (const char* unlisted : {"NaN", "", "XX"}) {
        Team.Nationality = unlisted;
        Card.Initialize(Team, false);
        EXPECT_EQ(Card.FlagImage->Picture(), Globe) << unlisted;
    }
}

TEST_F(TeamInfoContainerElementTest, WithProfilesShownALeagueOpponentHasItsLevelAndRank) {
    UseRemoteSettings(R"({"showProfileVsScreen": true})");
    Card.Initialize(Team, true);
    EXPECT_EQ(Card.LevelText->Text(), "LEVEL 12");
    EXPECT_EQ(Card.RankText->Text(), "3.");
    EXPECT_TRUE(Card.RankTextContainer->ActiveSelf());

    // The same card is filled again, so the rank container that the first call switched on must be
    // switched off.
    Card.Initialize(Team, false);
    EXPECT_FALSE(Card.RankTextContainer->ActiveSelf());
}

} // namespace
