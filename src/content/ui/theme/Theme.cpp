/*
 * Finds the pictures for icons and flags. Flags are loaded on first request and kept by lower-case
 * country code in a shared map, while FlagCountries lists the folder anew on every call.
 */
#include "content/ui/theme/Theme.h"

#include "engine/core/Global.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>

namespace Game::Theme {
using namespace Engine;

namespace {

constexpr IVec2 FlagSize{320, 240};
const std::filesystem::path FlagFolder = "/usr/share/iso-flags-png-320x240";

/// The picture for a country without a flag: a globe on a disc of its own, so that it shows on white and dark alike.
constexpr const char* NoFlag = "globe-badge";

bool IsCountryCode(std::string_view code) {
    return code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
}

struct LoadedFlags {
    std::map<std::string, SpritePtr> ByCountry;
};

SpritePtr LoadFlag(const std::string& code) {
    const std::filesystem::path file = FlagFolder / (code + ".png");
    // Anything but two lower-case letters gets the globe without a look at the disk.
    if (!IsCountryCode(code) || !std::filesystem::exists(file))
        return Icon(NoFlag);
    // Captures the path by value, so the loader does not depend on this function's locals.
    const auto load = [file](Bitmap& pixels) { pixels = Bitmap::LoadPng(file); };
    return Sprite::Of(std::make_shared<Texture>(FlagSize.x, FlagSize.y, load, Sampling{.Mipmaps = true}));
}

} // namespace

SpritePtr Icon(std::string_view name) {
    return Sprites::Svg(fmt::format("icons/{}.svg", name));
}

SpritePtr Flag(std::string_view countryCode) {
    const std::string code = Text::ToLowerAscii(countryCode);
    // A first request inserts an empty entry, which is then filled through the reference. The
    // globe is kept too, so a flag file added later goes unnoticed for that code.
    SpritePtr& flag = Global<LoadedFlags>().ByCountry[code];
    if (!flag)
        flag = LoadFlag(code);
    return flag;
}

std::vector<std::string> FlagCountries() {
    std::vector<std::string> codes;
    std::error_code failure;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(FlagFolder, failure)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".png" && IsCountryCode(name))
            codes.push_back(Text::ToUpperAscii(name));
    }
    std::ranges::sort(codes);
    return codes;
}

} // namespace Game::Theme
