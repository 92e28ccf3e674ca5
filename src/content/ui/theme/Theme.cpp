#include "content/ui/theme/Theme.h"

#include "engine/core/Global.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>

namespace Game::Theme {
using namespace Engine;

namespace {

constexpr IVec2 FlagSize{320, 240};

struct LoadedFlags {
    std::map<std::string, SpritePtr> ByCountry;
};

SpritePtr LoadFlag(const std::string& code) {
    const std::filesystem::path file = fmt::format("/usr/share/iso-flags-png-320x240/{}.png", code);
    const bool isCode = code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
    if (!isCode || !std::filesystem::exists(file))
        return Icon("language");
    const auto load = [file](Bitmap& pixels) { pixels = Bitmap::LoadPng(file); };
    return Sprite::Of(std::make_shared<Texture>(FlagSize.x, FlagSize.y, load, Sampling{.Mipmaps = true}));
}

} // namespace

SpritePtr Icon(std::string_view name) {
    return Sprites::Svg(fmt::format("icons/{}.svg", name));
}

SpritePtr Flag(std::string_view countryCode) {
    const std::string code = Text::ToLowerAscii(countryCode);
    SpritePtr& flag = Global<LoadedFlags>().ByCountry[code];
    if (!flag)
        flag = LoadFlag(code);
    return flag;
}

} // namespace Game::Theme
