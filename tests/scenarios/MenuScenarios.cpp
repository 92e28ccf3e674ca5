#include "support/GameRun.h"
#include "support/UiSnapshot.h"

using Engine::Json;

namespace {

TEST(MenuScenario, NameAndLanguageOutlastTheRun) {
    TestProfile profile;
    {
        GameRun game(profile);
        game.Do("until Play");
        EXPECT_EQ(game.Try("type abc")["ok"].AsBool(), false);
        game.Do({"tap PlayerName", "type otter\\n", "tap Settings", "until Language", "tap Language",
                 "until LanguagePopup"});
        EXPECT_EQ(game.Try("tap Play")["ok"].AsBool(), false) << "covered by the popup";
        EXPECT_TRUE(game.Do({"tap ja", "until Play", "ui"})["popup"].IsNull());
    }
    GameRun game(profile, {.Locale = "de_DE.UTF-8"});
    const Json ui = game.Do({"until Play", "ui"});
    EXPECT_EQ(ui["panel"].AsString(), "MainMenuPanel");
    EXPECT_EQ(WidgetNamed(ui, "PlayerName")["text"].AsString(), "OTTER");
    EXPECT_EQ(profile.Read("Language").AsString(), "ja");
}

TEST(MenuScenario, BackFromTheItemShopLeavesAsItsArrowDoesWithTheMenusView) {
    TestProfile profile;
    GameRun game(profile);
    for (const char* leave : {"tap Close", "back"}) {
        game.Do({"until Customize", "tap Customize", "until CustomizationPanel 5", "wait 1"});
        EXPECT_EQ(game.Do("status")["camera"].AsString(), "HatCamera");
        game.Do(leave);
        EXPECT_EQ(game.Do({"until MainMenuPanel 5", "wait 1", "status"})["camera"].AsString(), "MenuCamera") << leave;
    }
}

// A text is typed as it stands, blanks at either end and a lone blank too, as a keyboard types them; the name's field
// keeps only those that are between letters when they are typed.
TEST(MenuScenario, TypedBlanksReachTheNameField) {
    TestProfile profile;
    GameRun game(profile);
    game.Do({"until Play", "tap PlayerName"});
    for (const std::string text : {" ann", " ", "lee ", " ann lee "})
        EXPECT_EQ(game.Do("type " + text)["typed"].AsString(), text);
    game.Do({"type \\n", "wait 1"});
    EXPECT_EQ(WidgetNamed(game.Do("ui"), "PlayerName")["text"].AsString(), "ANNLEE ANN LEE");
}

} // namespace
