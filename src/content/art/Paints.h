/*
 * Names a fixed palette and mixes lighter and darker shades from it. The colours are compile-time
 * constants, so they can stand in constant tables, while the two mixing functions blend when
 * called.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// The colours that the toy world's things are painted in.
namespace Game::Paints {

inline constexpr Engine::Color White = Engine::Color::Hex(0xffffff);
inline constexpr Engine::Color Paper = Engine::Color::Hex(0xf4f7ff);
inline constexpr Engine::Color Cream = Engine::Color::Hex(0xfff1d0);
inline constexpr Engine::Color Steel = Engine::Color::Hex(0xa3aecb);
inline constexpr Engine::Color Charcoal = Engine::Color::Hex(0x2c3048);
// Darker blends towards this colour, so changing it shifts the darkened shades as well.
inline constexpr Engine::Color Ink = Engine::Color::Hex(0x17204a);
inline constexpr Engine::Color Navy = Engine::Color::Hex(0x26357a);
inline constexpr Engine::Color Blue = Engine::Color::Hex(0x2f8bff);
inline constexpr Engine::Color Ice = Engine::Color::Hex(0x7fd8ff);
inline constexpr Engine::Color Teal = Engine::Color::Hex(0x19c8bd);
inline constexpr Engine::Color Green = Engine::Color::Hex(0x35c94e);
inline constexpr Engine::Color Gold = Engine::Color::Hex(0xffc629);
inline constexpr Engine::Color Orange = Engine::Color::Hex(0xff9a1f);
inline constexpr Engine::Color Red = Engine::Color::Hex(0xff4d5e);
inline constexpr Engine::Color Pink = Engine::Color::Hex(0xff8fc4);
inline constexpr Engine::Color Purple = Engine::Color::Hex(0x9257ff);
inline constexpr Engine::Color Tan = Engine::Color::Hex(0xd08c47);
inline constexpr Engine::Color Brown = Engine::Color::Hex(0x7d4a26);

/// `color` moved by `amount`, 0 to 1, towards the ink colour.
inline Engine::Color Darker(const Engine::Color& color, float amount = 0.3f) {
    // Ink is a deep blue and not black, so shades turn cooler as they darken. The default keeps
    // 70% of the colour and takes 30% of the ink.
    return Engine::Math::Lerp(color, Ink, amount);
}

/// `color` moved by `amount`, 0 to 1, towards white.
inline Engine::Color Lighter(const Engine::Color& color, float amount = 0.3f) {
    // An amount of 0 gives the colour itself, 0.5 the middle and 1 plain white.
    return Engine::Math::Lerp(color, White, amount);
}

} // namespace Game::Paints
