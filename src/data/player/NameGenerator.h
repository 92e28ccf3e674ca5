#pragma once

#include <string>

namespace Game::NameGenerator {

/// Two capitalised words and often a number, such as "OtterNinja42"; shorter than `maxLength`, which is at least 10.
std::string GenerateName(int maxLength);

} // namespace Game::NameGenerator
