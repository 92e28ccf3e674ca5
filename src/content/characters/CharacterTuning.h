/*
 * Reads the stats of the player and of three grades of bot from one JSON file, anew at each
 * `Load`.
 */
#pragma once

#include "engine/core/Assets.h"
#include "match/difficulty/CharacterStats.h"

namespace Game {

/// The built-in stats, from assets/tuning/characters.json. Remote settings may replace them.
struct CharacterTuning {
    static CharacterTuning Load() {
        const Engine::Json blocks = Engine::Assets::ReadJson("tuning/characters.json");
        const auto stats = [&](std::string_view name) { return CharacterStats::FromJson(blocks[name]); };
        // The values reach the fields by position, so this order has to match the declarations
        // below.
        return {stats("player"), stats("easyBot"), stats("defaultBot"), stats("hardBot")};
    }

    CharacterStats Player;
    CharacterStats EasyBot;
    CharacterStats DefaultBot;
    CharacterStats HardBot;
};

} // namespace Game
