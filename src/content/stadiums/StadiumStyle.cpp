#include "content/stadiums/StadiumStyle.h"

#include "content/art/Named.h"
#include "content/art/Paints.h"
#include "content/stadiums/StadiumParts.h"

namespace Game {

using namespace Engine;
using namespace Paints;

namespace {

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

constexpr Named<StadiumStyle (*)()> Styles[] = {
    {"arena", Arena},
};

} // namespace

StadiumStyle FindStadiumStyle(std::string_view name) {
    return FindNamed(Styles, name, "stadium style")();
}

} // namespace Game
