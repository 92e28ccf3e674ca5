#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Sprites.h"

#include <string>
#include <string_view>
#include <vector>

/// The colours, measures and pictures that every view is made of. Lengths are layout units of a 1080 by 1920 screen.
namespace Game::Theme {

inline constexpr Engine::Color Ink = Engine::Color::Hex(0x17204a);
inline constexpr Engine::Color Navy = Engine::Color::Hex(0x26357a);
inline constexpr Engine::Color Blue = Engine::Color::Hex(0x2f8bff);
inline constexpr Engine::Color Green = Engine::Color::Hex(0x35c94e);  ///< Go on.
inline constexpr Engine::Color Orange = Engine::Color::Hex(0xff9a1f); ///< Watch a video.
inline constexpr Engine::Color Gold = Engine::Color::Hex(0xffc629);   ///< Coins.
inline constexpr Engine::Color Red = Engine::Color::Hex(0xff4d5e);
inline constexpr Engine::Color Purple = Engine::Color::Hex(0x9257ff);
inline constexpr Engine::Color Paper = Engine::Color::Hex(0xf4f7ff);
inline constexpr Engine::Color White = Engine::Colors::White;

/// Pale colours for cards on paper.
inline constexpr Engine::Color Mist = Engine::Color::Hex(0xd3dcf5);
inline constexpr Engine::Color Sky = Engine::Color::Hex(0x7fd4ff);
inline constexpr Engine::Color Lilac = Engine::Color::Hex(0xc7a6ff);
inline constexpr Engine::Color Mint = Engine::Color::Hex(0x9be59a);
inline constexpr Engine::Color Slate = Engine::Color::Hex(0x7583b3); ///< What matters less.

inline constexpr Engine::Color Glass = Ink.WithAlpha(0.72f); ///< Behind text over the pitch.
inline constexpr Engine::Color Dim = Ink.WithAlpha(0.8f);    ///< Behind a popup.

/// The darker shade of a lip or an outline; it leans to the ink, so that pale colours do not turn grey.
constexpr Engine::Color Shade(Engine::Color color, float share = 0.7f) {
    return (color * share + Ink * (0.7f * (1 - share))).WithAlpha(color.A);
}

inline constexpr float Margin = 40.0f;        ///< From the screen's edge.
inline constexpr float TopBarY = -100.0f;     ///< The middle of the top row of buttons and counters, from the top.
inline constexpr float BannerHeight = 180.0f; ///< Kept free at the bottom wherever a banner may show.

/// Font sizes.
inline constexpr int HugeText = 150;
inline constexpr int TitleText = 84;
inline constexpr int LargeText = 60;
inline constexpr int NormalText = 46;
inline constexpr int SmallText = 36;

/// The sorting orders of the canvases. A tutorial lifts its target to 990 and a coin counter itself to 1500.
namespace Order {
inline constexpr int TouchSurface = 0;
inline constexpr int Panels = 100;
inline constexpr int Popups = 1000;
inline constexpr int Overlays = 2000;
inline constexpr int ScreenBlock = 2500;
} // namespace Order

/// assets/icons/<name>.svg. The white ones take a tint.
Engine::SpritePtr Icon(std::string_view name);

/// By two-letter country code in either case; a globe for one that has no flag.
Engine::SpritePtr Flag(std::string_view countryCode);

/// The upper-case codes of every country that has a flag, in order.
std::vector<std::string> FlagCountries();

} // namespace Game::Theme
