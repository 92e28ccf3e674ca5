/*
 * Fills a flag container the way the game's systems do, then checks that the countries in the
 * local rivals data resolve to flags of their own and that the fallback flag is legible on a pale
 * row.
 */
#include "content/GameSystems.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "leagues/CountryFlagsContainer.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game;

namespace {

class FlagsTest : public EngineTest {
protected:
    FlagsTest() { GameSystems::AddFlags(_flags); }

    CountryFlagsContainer _flags;
};

TEST_F(FlagsTest, EveryCountryTheLocalBackendSendsHasItsFlag) {
    const Json countries = Assets::ReadJson("standins/rivals.json")["countries"];
    // An empty list would let the loop below pass without checking a flag.
    ASSERT_GT(countries.Size(), 0);
    for (const Json& country : countries.Items()) {
        const std::string code = country.AsString().value_or("");
        const SpritePtr flag = _flags.GetFlag(code);
        ASSERT_TRUE(flag) << code;
        // An unknown code yields the default flag, not null, so the check above alone would miss a
        // country without a picture.
        EXPECT_NE(flag, _flags.DefaultFlag) << code;
        EXPECT_EQ(flag->Source->Width(), 320) << code;
    }
    EXPECT_EQ(_flags.GetFlag("XX"), _flags.DefaultFlag);
    EXPECT_EQ(_flags.GetFlag(CountryFlagsContainer::UnknownCountry), _flags.DefaultFlag);
}

// Rivals' rows are white, the player's green: the flag of an unknown country must stand out on both.
TEST_F(FlagsTest, TheDefaultFlagShowsOnAWhiteRow) {
    const Bitmap& pixels = _flags.DefaultFlag->Source->Pixels();
    int opaque = 0, dark = 0;
    for (const std::uint32_t pixel : pixels.Pixels) {
        // Alpha is the top byte; pixels below about three quarters opaque count neither as flag
        // nor as dark.
        if ((pixel >> 24) < 0xc0)
            continue;
        ++opaque;
        const int red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
        // Weighted brightness out of 255: pure red gives 76 and counts as dark, white gives 255
        // and does not.
        dark += (red * 3 + green * 6 + blue) / 10 < 0xa0;
    }
    EXPECT_GT(opaque, static_cast<int>(pixels.Pixels.size()) / 3);
    EXPECT_GT(dark, opaque / 2);
}

} // namespace
