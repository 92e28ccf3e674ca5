/*
 * Defines the looks of each stadium as a function that fills in a StadiumStyle, and finds them by
 * name. FindStadiumStyle looks the name up in Styles and calls the function it finds, so only the
 * requested style is built, anew on each call. The initialisers have to follow the order in which
 * StadiumStyle declares its fields, and a field left out keeps its default. Some colours reach
 * further than their field: Stands also tints the seats, the stairways and every fan in
 * PaintCrowd, and SkyHorizon is blended into the clouds by AddClouds.
 */
#include "content/stadiums/StadiumStyle.h"

#include "content/art/Named.h"
#include "content/art/Paints.h"
#include "content/stadiums/StadiumParts.h"

namespace Game {

using namespace Engine;
using namespace Paints;

namespace {

// Blue is listed twice among the eight shirts, so an even draw dresses two fans in eight in it.
// Repeating an entry is the way to weight a crowd.
StadiumStyle Arena() {
    return {.Pattern = GroundPattern::Bands,
            .GroundLight = Color::Hex(0x5ccc4e),
            .GroundDark = Color::Hex(0x4fbd46),
            .Lines = Color::Hex(0xf2fbef),
            .Apron = Navy,
            .Countryside = Color::Hex(0x3f9f48),
            .Boards = {Blue, Paper, Red, Paper},
            .Stands = Color::Hex(0x2b3c88),
            .Crowd = {Blue, Blue, Red, Gold, Paper, Ice, Orange, Purple},
            .SkyOverhead = Color::Hex(0x3f9dff),
            .SkyHorizon = Color::Hex(0xb9e4ff),
            .Clouds = White,
            .Scenery = StadiumParts::AddFloodlights};
}

// PaintFan mixes a third of the brown of Stands into shirts and skin, so the crowd looks duller
// than the colours listed here.
StadiumStyle Meadow() {
    return {.Pattern = GroundPattern::Lanes,
            .GroundLight = Color::Hex(0x7ad65a),
            .GroundDark = Color::Hex(0x68c64e),
            .Lines = White,
            .Apron = Color::Hex(0x8a5a36),
            .Countryside = Color::Hex(0x57b84a),
            .Boards = {Green, Paper, Gold, Paper},
            .Stands = Color::Hex(0x6e4a2e),
            .Crowd = {Green, Gold, Paper, Red, Orange, Ice},
            .SkyOverhead = Color::Hex(0x56b6ff),
            .SkyHorizon = Color::Hex(0xdff4ff),
            .Clouds = White,
            .Scenery = StadiumParts::AddMeadow};
}

// Apron and Countryside are nearly the same sand, 3, 11 and 22 apart in red, green and blue, so
// the walkway runs on into the land outside.
StadiumStyle Beach() {
    return {.Pattern = GroundPattern::Bands,
            .GroundLight = Color::Hex(0x4fd08a),
            .GroundDark = Color::Hex(0x3fbf7a),
            .Lines = White,
            .Apron = Color::Hex(0xf2d58a),
            .Countryside = Color::Hex(0xf5e0a0),
            .Boards = {Teal, Paper, Orange, Paper},
            .Stands = Color::Hex(0x1e9fb0),
            .Crowd = {Orange, Pink, Gold, Teal, Paper, Red},
            .SkyOverhead = Color::Hex(0x2fb0ff),
            .SkyHorizon = Color::Hex(0xc8f4ff),
            .Clouds = White,
            .Scenery = StadiumParts::AddPalms};
}

// Clouds and SkyHorizon both have full red, so the blend in AddClouds shifts only green and blue,
// and the cloud bases lean towards the orange horizon.
StadiumStyle City() {
    return {.Pattern = GroundPattern::Checks,
            .GroundLight = Color::Hex(0x58c05a),
            .GroundDark = Color::Hex(0x48ae4c),
            .Lines = White,
            .Apron = Charcoal,
            .Countryside = Color::Hex(0x5a607a),
            .Boards = {Purple, Ink, Orange, Ink},
            .Stands = Color::Hex(0x40306e),
            .Crowd = {Purple, Orange, Pink, Paper, Gold, Ice},
            .SkyOverhead = Color::Hex(0x4a3aa0),
            .SkyHorizon = Color::Hex(0xff9a6a),
            .Clouds = Color::Hex(0xffc0a0),
            .Scenery = StadiumParts::AddSkyline};
}

// The empty colour in Clouds asks for a clear sky: AddClouds tests for an alpha of exactly 0 and
// then adds nothing. Even a faint alpha would bring all 22 clouds back.
StadiumStyle Desert() {
    return {.Pattern = GroundPattern::Bands,
            .GroundLight = Color::Hex(0x9ccf4a),
            .GroundDark = Color::Hex(0x8cbf3e),
            .Lines = Cream,
            .Apron = Color::Hex(0xc8643a),
            .Countryside = Color::Hex(0xe8b070),
            .Boards = {Orange, Cream, Red, Cream},
            .Stands = Color::Hex(0xa44a2e),
            .Crowd = {Orange, Gold, Cream, Red, Teal, Paper},
            .SkyOverhead = Color::Hex(0x3aa0e8),
            .SkyHorizon = Color::Hex(0xffe6b8),
            .Clouds = Color{},
            .Scenery = StadiumParts::AddDesert};
}

// The boards repeat after two panels, not four as in the styles with two accent colours.
StadiumStyle Alpine() {
    return {.Pattern = GroundPattern::Lanes,
            .GroundLight = Color::Hex(0x4cc070),
            .GroundDark = Color::Hex(0x3cae62),
            .Lines = White,
            .Apron = Color::Hex(0x5a6a8a),
            .Countryside = Color::Hex(0x4a9a5a),
            .Boards = {Red, White, Red, White},
            .Stands = Color::Hex(0x8a3a3a),
            .Crowd = {Red, Paper, Blue, Gold, Ice, Green},
            .SkyOverhead = Color::Hex(0x2f7fe8),
            .SkyHorizon = Color::Hex(0xd8ecff),
            .Clouds = White,
            .Scenery = StadiumParts::AddMountains};
}

// Clouds differ from SkyHorizon by only 16 in green and 10 in blue, so they stand out faintly near
// the horizon and more against the bluer sky overhead.
StadiumStyle Blossom() {
    return {.Pattern = GroundPattern::Checks,
            .GroundLight = Color::Hex(0x86d86a),
            .GroundDark = Color::Hex(0x74c85c),
            .Lines = White,
            .Apron = Color::Hex(0xd9a0b8),
            .Countryside = Color::Hex(0x8acb6a),
            .Boards = {Pink, Paper, Red, Paper},
            .Stands = Color::Hex(0xb05a80),
            .Crowd = {Pink, Paper, Red, Purple, Gold, Ice},
            .SkyOverhead = Color::Hex(0x8ac8ff),
            .SkyHorizon = Color::Hex(0xffe4f0),
            .Clouds = Color::Hex(0xfff4fa),
            .Scenery = StadiumParts::AddBlossoms};
}

// Stars and moon come with the Scenery function. Clouds is left empty as in Desert, so no puffs
// hang in front of them.
StadiumStyle Night() {
    return {.Pattern = GroundPattern::Bands,
            .GroundLight = Color::Hex(0x3fb858),
            .GroundDark = Color::Hex(0x32a44c),
            .Lines = White,
            .Apron = Ink,
            .Countryside = Color::Hex(0x1e3a3a),
            .Boards = {Blue, Ink, Teal, Ink},
            .Stands = Color::Hex(0x1c2660),
            .Crowd = {Blue, Ice, Paper, Gold, Teal, Purple},
            .SkyOverhead = Color::Hex(0x0c1238),
            .SkyHorizon = Color::Hex(0x2a3a80),
            .Clouds = Color{},
            .Scenery = StadiumParts::AddNightSky};
}

// The horizon is brighter than the clouds, so the blend lights them from below: red is about 191
// at a cloud's base and 156 at y = 1, on the way from 255 to 138.
StadiumStyle Volcano() {
    return {.Pattern = GroundPattern::Checks,
            .GroundLight = Color::Hex(0x4aa84a),
            .GroundDark = Color::Hex(0x3a9440),
            .Lines = Color::Hex(0xffd08a),
            .Apron = Color::Hex(0x2a1a24),
            .Countryside = Color::Hex(0x3a2a34),
            .Boards = {Orange, Charcoal, Red, Charcoal},
            .Stands = Color::Hex(0x3a2030),
            .Crowd = {Orange, Red, Gold, Paper, Purple},
            .SkyOverhead = Color::Hex(0x5a1a2a),
            .SkyHorizon = Color::Hex(0xff7a3a),
            .Clouds = Color::Hex(0x8a5a6a),
            .Scenery = StadiumParts::AddVolcano};
}

StadiumStyle Christmas() {
    // A pitch under packed snow, its lines painted red so that they show.
    return {.Pattern = GroundPattern::Checks,
            .GroundLight = Color::Hex(0xe6f0fb),
            .GroundDark = Color::Hex(0xd3e3f5),
            .Lines = Color::Hex(0xe2404e),
            .Apron = Color::Hex(0xc4d8ee),
            .Countryside = Color::Hex(0xf4f8ff),
            .Boards = {Red, White, Green, White},
            .Stands = Color::Hex(0xa02a3a),
            .Crowd = {Red, White, Green, Gold, Paper},
            .SkyOverhead = Color::Hex(0x5a8ad8),
            .SkyHorizon = Color::Hex(0xe6f0ff),
            .Clouds = White,
            .Scenery = StadiumParts::AddWinter};
}

// Charcoal is used for the boards and for shirts alike. PaintFan's share of the purple Stands
// keeps those shirts from looking as dark as the panels.
StadiumStyle Halloween() {
    return {.Pattern = GroundPattern::Lanes,
            .GroundLight = Color::Hex(0x4a9a4a),
            .GroundDark = Color::Hex(0x3c883e),
            .Lines = Color::Hex(0xffd27a),
            .Apron = Color::Hex(0x2a1e3a),
            .Countryside = Color::Hex(0x3a2e4a),
            .Boards = {Orange, Charcoal, Purple, Charcoal},
            .Stands = Color::Hex(0x3a2454),
            .Crowd = {Orange, Purple, Green, Charcoal, Gold},
            .SkyOverhead = Color::Hex(0x2a1050),
            .SkyHorizon = Color::Hex(0xb0508a),
            .Clouds = Color::Hex(0x6a4a8a),
            .Scenery = StadiumParts::AddSpooky};
}

// Holds functions rather than finished styles, because the vectors and the std::function in a
// StadiumStyle can't be stored in a constexpr table. The names are the keys that callers pass in,
// so renaming one breaks whoever still asks for the old name. A new style needs its function above
// and an entry here.
constexpr Named<StadiumStyle (*)()> Styles[] = {
    {"arena", Arena},     {"meadow", Meadow},       {"beach", Beach},         {"city", City},
    {"desert", Desert},   {"alpine", Alpine},       {"blossom", Blossom},     {"night", Night},
    {"volcano", Volcano}, {"christmas", Christmas}, {"halloween", Halloween},
};

} // namespace

// The lookup yields a function, and the last pair of parentheses calls it. An unknown name fails
// in the lookup, before any style is built.
StadiumStyle FindStadiumStyle(std::string_view name) {
    return FindNamed(Styles, name, "stadium style")();
}

} // namespace Game
