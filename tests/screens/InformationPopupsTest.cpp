#include "content/ui/theme/Theme.h"
#include "engine/device/Links.h"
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
    std::vector<std::string> Opened;
    void OpenUrl(const std::string& url) override { Opened.push_back(url); }
};

class InformationPopupsTest : public ScreenTest {
protected:
    void Show(GeneralInformationPopupParams record) {
        Nav::Popup()->Register(std::move(record));
        RunSeconds(0.5);
    }

    static bool ShowsIcon() {
        return Nav::Popup()->GetDefinition<GeneralInformationPopup>()->IconImage->Owner().ActiveInHierarchy();
    }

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
    EXPECT_EQ(std::tuple(yes, later, ok), std::tuple(1, 0, 1));
}

TEST_F(InformationPopupsTest, TheUpdateButtonOpensTheStoreHalfASecondAfterEachPress) {
    RecordingLinks& links = InstallService<Links, RecordingLinks>();
    Nav::Popup()->Register("UpdateRequiredPopup");
    RunSeconds(0.5);
    Tap("Update");
    Tap("Update");
    RunSeconds(0.4);
    EXPECT_TRUE(links.Opened.empty());
    RunSeconds(0.2);
    EXPECT_EQ(links.Opened.size(), 2U);
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType("UpdateRequiredPopup"));
}

} // namespace
