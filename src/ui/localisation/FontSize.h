#pragma once

#include "engine/text/Localization.h"
#include "progression/shop/Extensions.h"

#include <fmt/core.h>

namespace Game::Extensions {

/// The value in a size tag, except in a language that reads right to left.
template <class T>
std::string FontSize(const T& text, int size) {
    return IsRTLLanguage(Engine::Localization::LanguageCode()) ? fmt::format("{}", text)
                                                               : fmt::format("<size={0}>{1}</size>", size, text);
}

} // namespace Game::Extensions
