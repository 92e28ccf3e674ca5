/*
 * Follows text from its key to its pixels: Localization picks the language and fills in
 * parameters, RichText parts tags from plain text, and TextBlock measures, wraps and paints the
 * result. Parsing needs no running engine, so its test stands without the fixture.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/Bitmap.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using TextBlockTest = EngineTest;
using LocalizationTest = EngineTest;

TEST(RichTextTest, TakesOutOnlyItsOwnTags) {
    // Spans are kept in the order their tags open and count positions in the plain text: "bc" is 1
    // to 3, the end excluded. A closing tag with nothing to close stays as text, and a tag left
    // open runs to the end.
    const RichText text = RichText::Parse("a<size=28>b<b>c</b></size> 1<2 <i>x</i></b><color=#ff0000>d");
    EXPECT_EQ(text.Plain, "abc 1<2 <i>x</i></b>d");
    ASSERT_EQ(text.Spans.size(), 3u);
    EXPECT_EQ(std::tuple(text.Spans[0].Begin, text.Spans[0].End, text.Spans[0].Size), std::tuple(1u, 3u, 28.0f));
    EXPECT_EQ(text.Spans[2].End, text.Plain.size());
}

TEST_F(TextBlockTest, EveryScriptHasItsGlyphsAndWraps) {
    for (const char* text : {"اسحب للتحرك واترك للتسديد", "גררו כדי לזוז ושחררו", "ลากเพื่อเคลื่อนที่แล้วปล่อยเพื่อยิง",
                             "拖动以移动松开以射门", "ドラッグして移動します", "드래그하여 이동 하세요",
                             "Проведите, чтобы бежать", "İLERLEMEK İÇİN SÜRÜKLE ĞŞı"}) {
        TextBlock block(text, {});
        EXPECT_FALSE(block.HasMissingGlyphs()) << text;
        const Vec2 oneLine = block.Size();
        // At seven tenths of its width the text needs a second line; the slack in both checks
        // allows for rounding.
        block.SetWrapWidth(oneLine.x * 0.7f);
        EXPECT_LE(block.Size().x, oneLine.x * 0.71f) << text;
        EXPECT_GT(block.Size().y, oneLine.y * 1.9f) << text;
    }
    // A private-use code point, which stands for no character.
    EXPECT_TRUE(TextBlock("\U0010FFF0", {}).HasMissingGlyphs());
}

TEST_F(TextBlockTest, RightToLeftTextBeginsAtTheRight) {
    const TextBlock block("<color=#ff0000>שלום</color> עולם", {});
    Bitmap pixels(Math::CeilToInt(block.Size().x * 40), 48);
    block.Paint(pixels, {}, 40, {});
    // Starts past the last column, so a text painted without any red fails the second check below.
    // The red word comes first in the string and has to end up on the right.
    int leftmostRed = pixels.Width;
    for (int at = 0; at < pixels.Width * pixels.Height; ++at) {
        if (pixels.At(at % pixels.Width, at / pixels.Width) == 0xffff0000)
            leftmostRed = std::min(leftmostRed, at % pixels.Width);
    }
    EXPECT_GT(leftmostRed, pixels.Width * 2 / 5);
    EXPECT_LT(leftmostRed, pixels.Width);
}

TEST_F(TextBlockTest, ASizeTagScalesItsPartUnlessTagsAreOff) {
    const Vec2 plain = TextBlock("GOAL", {}).Size();
    const Vec2 doubled = TextBlock("<size=80>GOAL</size>", {.TagBaseSize = 40}).Size();
    EXPECT_NEAR(doubled.x, 2 * plain.x, 0.05f);
    EXPECT_NEAR(doubled.y, 2 * plain.y, 0.05f);
    // With tags off the markup is ordinary text, so just the height can be compared. The stray
    // byte is not valid UTF-8 and must not change the line either.
    EXPECT_EQ(TextBlock("<size=80>GOAL</size>\xff", {.Tags = false}).Size().y, plain.y);
}

TEST_F(LocalizationTest, TheRememberedLanguageWinsOverTheSystems) {
    int applied = 0;
    Localization::Applied.Subscribe([&] { ++applied; });
    Localization::Restore("sw_KE");
    // A language without a translation falls back to English and is not remembered, as pt_BR still
    // takes hold next. De_DE then changes nothing, and three calls give two notices.
    EXPECT_EQ(Localization::LanguageCode(), "en");
    Localization::Restore("pt_BR.UTF-8");
    Localization::Restore("de_DE");
    EXPECT_EQ(Localization::LanguageName(), "Portuguese");
    EXPECT_EQ(applied, 2);
}

TEST_F(LocalizationTest, FillsInParametersOnce) {
    EXPECT_EQ(Localization::Translate("Popups/Lvl"), "Level {Level}");
    // The value holds its own placeholder, which would be filled in without end if the result were
    // searched again.
    Localization::SetParameter("Level", "7 {Level}");
    EXPECT_EQ(Localization::Translate("Popups/Lvl"), "Level 7 {Level}");
    EXPECT_EQ(Localization::Translate("No/Such"), "No/Such");
}

} // namespace
