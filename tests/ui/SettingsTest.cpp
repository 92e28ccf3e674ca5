/*
 * Checks the term files of all languages and how the main menu behaves with them. The first two
 * tests read the files directly, while the last two open the menu and look at its widgets and at
 * the work the interface does. The languages come from Localization::Languages(), so a language
 * added there is tested without a change here.
 */
#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/render/DrawList2D.h"
#include "engine/text/Localization.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Ui.h"
#include "screens/panels/MainMenuPanel.h"
#include "support/Held.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"

#include <fstream>
#include <regex>
#include <set>

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

// Gives the placeholders as a set, so their order and repeats do not matter and a translation may
// move them: "{0} of {1}" and "{1}: {0}" are equal. A text without any gives an empty set.
std::set<std::string> ParametersOf(const std::string& text) {
    static const std::regex parameter(R"(\{\w+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), parameter), std::sregex_token_iterator()};
}

class SettingsTest : public ScreenTest {
protected:
    void OpenMenu() {
        Nav::Panel()->Open(MainMenuPanelParams(1, 1, 0));
        RunFrames();
    }
};

TEST_F(SettingsTest, EveryTranslationHasItsGlyphsAndTheParametersOfItsEnglishTerm) {
    const Json english = Assets::ReadJson("terms/en.json");
    for (const Localization::Language& language : Localization::Languages()) {
        const std::string file = "terms/" + std::string(language.Code) + ".json";
        ASSERT_TRUE(std::filesystem::exists(Assets::Path(file))) << file;
        for (const auto& [term, text] : Assets::ReadJson(file).Members()) {
            const std::string translated = text.AsString().value_or("");
            // This must stop the test, because the next line takes the English text for granted.
            ASSERT_TRUE(english[term].AsString().has_value()) << file << ": " << term;
            EXPECT_EQ(ParametersOf(translated), ParametersOf(Held(english[term].AsString()))) << file << ": " << term;
            EXPECT_FALSE(TextBlock(translated, {}).HasMissingGlyphs()) << file << ": " << term;
        }
    }
}

// A merge can leave a term twice in a file, and a reader keeps only one of the texts: each must come once, sorted.
TEST_F(SettingsTest, EveryTermFileHoldsEachTermOnceInOrder) {
    // Matches a quoted key and its colon at the start of a line, so the files must keep one term
    // to a line. Lines with only a brace are skipped.
    static const std::regex termLine(R"re(^\s*"([^"]+)"\s*:)re");
    for (const Localization::Language& language : Localization::Languages()) {
        const std::string file = "terms/" + std::string(language.Code) + ".json";
        std::ifstream in(Assets::Path(file));
        ASSERT_TRUE(in) << file;
        std::string line, previous;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, termLine))
                continue;
            // Strictly less, so a repeated term fails as well as a misplaced one. The comparison
            // goes byte by byte.
            EXPECT_LT(previous, match[1].str()) << file;
            previous = match[1].str();
        }
        // The tilde sorts after all ASCII letters, so this term comes last. The check also fails
        // for a file in which no line matched.
        EXPECT_EQ(previous, "~Language") << file;
    }
}

TEST_F(SettingsTest, TheMenuFitsInEveryLanguage) {
    OpenMenu();
    for (const Localization::Language& language : Localization::Languages()) {
        Localization::SetLanguageCode(language.Code);
        // The new language needs frames to reach the widgets before they are read.
        RunFrames();
        EXPECT_EQ(TextOf("Play"), Localization::Translate("Menu/Play")) << language.Code;
        for (const Ui::Widget& widget : Ui::Widgets())
            EXPECT_FALSE(widget.Clipped) << language.Code << ": " << widget.Name << " " << widget.Text;
    }
}

TEST_F(SettingsTest, TheMenuTheDrawerAndTheLanguagesCostNothingWhileTheyStayTheSame) {
    const auto drawFor = [this](double seconds) {
        for (double passed = 0; passed < seconds; passed += FrameSeconds) {
            RunFrames();
            DrawList2D list;
            Ui::Draw(list);
        }
        return Ui::Work();
    };
    OpenMenu();
    for (const char* opener : {"", "Settings", "Language"}) {
        if (*opener)
            Tap(opener);
        // The first second takes in the work that opening causes; the second must add none. Each
        // tap builds on the screen the previous round left.
        const Ui::Counters settled = drawFor(1);
        const Ui::Counters later = drawFor(1);
        EXPECT_EQ(later.Layouts, settled.Layouts) << opener;
        EXPECT_EQ(later.TextsShaped, settled.TextsShaped) << opener;
        EXPECT_EQ(later.PicturesPainted, settled.PicturesPainted) << opener;
    }
    // Had a tap opened nothing, the counters would be equal too, so this makes sure the rounds got
    // as far as the popup.
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType("LanguagePopup"));
}

} // namespace
