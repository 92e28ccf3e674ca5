/*
 * Opens the general information popup with different records and checks that its parts, its
 * buttons and the height of its sheet follow the record at hand. Show registers a record and lets
 * the popup settle, and the buttons made by Counting report their taps through counters in the
 * test. The last test covers the update popup, with a link service that records addresses instead
 * of opening them.
 */
#include "content/ui/theme/Theme.h"
#include "engine/device/Links.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "screens/popups/GeneralInformationPopup.h"
#include "support/ScreenTest.h"
#include "ui/navigation/GeneralInformationPopupParams.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class RecordingLinks final : public Links {
public:
    // Addresses in the order in which they were asked for, so a test can count the openings.
    std::vector<std::string> Opened;
    void OpenUrl(const std::string& url) override { Opened.push_back(url); }
};

class InformationPopupsTest : public ScreenTest {
protected:
    // Registering leads to the opening; the half second lets the popup settle before anything is
    // tapped or measured.
    void Show(GeneralInformationPopupParams record) {
        Nav::Popup()->Register(std::move(record));
        RunSeconds(0.5);
    }

    static bool ShowsIcon() {
        // Asks for the whole hierarchy, so an icon under a hidden parent counts as not shown.
        return Nav::Popup()->GetDefinition<GeneralInformationPopup>()->IconImage->Owner().ActiveInHierarchy();
    }

    // The action keeps a reference to the counter, so the counter must outlive the popup's use of
    // it. It also closes the popup itself, which lets the next Show start from a closed one.
    static CustomizableButtonParams Counting(std::string text, int& count) {
        return {std::move(text), Theme::Orange, [&count] {
                    ++count;
                    Nav::Popup()->Close("GeneralInfoPopup");
                }};
    }
};

TEST_F(InformationPopupsTest, EachOpeningShowsOnlyWhatItsRecordGives) {
    int yes = 0;
    int later = 0;
    Show({"", Theme::Icon("info"), false, {Counting("Yes", yes), Counting("Later", later)}});
    EXPECT_FALSE(Shows("Close"));
    EXPECT_FALSE(Shows("Description"));
    EXPECT_TRUE(ShowsIcon());
    EXPECT_EQ(TextOf("Option2"), "Later");
    EXPECT_FALSE(Shows("Option3"));
    // The record's false takes away the close button and also makes Escape do nothing.
    Nav::HandleEscapeButton();
    RunSeconds(0.5);
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType("GeneralInfoPopup")) << "it may not be closed";
    Tap("Option1");
    RunSeconds(0.5);
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(Nav::Popup()->CompareActiveContentType("GeneralInfoPopup"));

    // The next opening starts afresh: its close button is back, and the first opening's actions are gone.
    int ok = 0;
    Show({"Ready?", nullptr, true, {Counting("OK", ok)}});
    EXPECT_TRUE(CanTap("Close"));
    EXPECT_EQ(TextOf("Description"), "Ready?");
    EXPECT_FALSE(ShowsIcon());
    EXPECT_FALSE(Shows("Option2"));
    Tap("Option1");
    // The new first button raises only its own counter: yes stays at 1 from the first opening and
    // later at 0.
    EXPECT_EQ(std::tuple(yes, later, ok), std::tuple(1, 0, 1));
}

// The sheet is as tall as what an opening shows, which sits in its middle: a short notice is not left at the top of a
// card made for a question with three answers.
TEST_F(InformationPopupsTest, TheSheetHoldsWhatItShowsAndNoMore) {
    const GeneralInformationPopup& popup = *Nav::Popup()->GetDefinition<GeneralInformationPopup>();
    // Checks that the content lies strictly inside the sheet, then returns the sheet's height and
    // the margin below the content. The popup must be open and settled when it is called.
    const auto measure = [&] {
        const Rect sheet = popup.Sheet->WorldRect();
        const Rect content = popup.WrapperRoot->Require<AnchoredRect>().WorldRect();
        EXPECT_GT(content.Min.y, sheet.Min.y);
        EXPECT_LT(content.Max.y, sheet.Max.y);
        return std::pair(sheet.Height(), content.Min.y - sheet.Min.y);
    };
    int count = 0;
    Show({"Saved.", nullptr, true, {Counting("OK", count)}});
    const auto [shortHeight, shortGap] = measure();
    Tap("Option1");
    RunSeconds(0.5);

    Show({"Turn on notifications and we will tell you when your free coins are ready!",
          Theme::Icon("info"),
          false,
          {Counting("Yes", count), Counting("Later", count), Counting("No", count)}});
    const auto [tallHeight, tallGap] = measure();
    // Three answers, a longer text and an icon must make the sheet clearly taller, not just differ
    // by rounding.
    EXPECT_GT(tallHeight, 1.8f * shortHeight);
    EXPECT_FLOAT_EQ(tallGap, shortGap) << "the same margin under either";
}

TEST_F(InformationPopupsTest, TheUpdateButtonOpensTheStoreHalfASecondAfterEachPress) {
    RecordingLinks& links = InstallService<Links, RecordingLinks>();
    Nav::Popup()->Register("UpdateRequiredPopup");
    RunSeconds(0.5);
    Tap("Update");
    // Each press starts its own delay: after 0.4 seconds nothing has opened, after 0.6 both have.
    // The popup stays open throughout.
    Tap("Update");
    RunSeconds(0.4);
    EXPECT_TRUE(links.Opened.empty());
    RunSeconds(0.2);
    EXPECT_EQ(links.Opened.size(), 2U);
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType("UpdateRequiredPopup"));
}

} // namespace
