/*
 * The name text is parsed once on creation into lists by nationality, and the draws then only read
 * those lists.
 */
#include "match/teams/NameController.h"

#include "engine/core/Text.h"
#include "framework/CollectionUtility.h"

namespace Game {

using namespace Engine;

namespace {

constexpr const char* FallbackName = "Player";
constexpr int MaxRedraws = 100;

Nationality DrawNationality() {
    return static_cast<Nationality>(Random::Range(0, NationalityCount));
}

} // namespace

NameController::BotName NameController::GetRandomPlayerName() const {
    // Nationalities without an entry are drawn again, up to 101 draws in all; an empty database
    // therefore ends at the fallback.
    for (int redraws = 0; redraws <= MaxRedraws; ++redraws) {
        const Nationality nationality = DrawNationality();
        if (_nameDatabase.contains(nationality))
            return {GetRandomPlayerName(nationality), nationality};
    }
    return {FallbackName, DrawNationality()};
}

std::string NameController::GetRandomPlayerName(Nationality nationality) const {
    const auto names = _nameDatabase.find(nationality);
    if (names == _nameDatabase.end() || names->second.empty())
        return FallbackName;
    return CollectionUtility::GetRandomElement(names->second);
}

void NameController::ParseNameDatabase() {
    // A "\r\n" turns into two breaks, and the empty line between them is erased, so blank lines
    // never count as names.
    std::vector<std::string> lines = Text::Split(Text::Replace(BotNameDatabaseText, "\r", "\n"), '\n');
    std::erase(lines, "");

    auto line = lines.begin();
    while (lines.end() - line >= 2) {
        const std::optional<Nationality> nationality = ParseNationality(Text::Trim(*line++));
        // An unreadable or negative count becomes 0, which leaves an empty list.
        const int count = std::max(Text::ParseInt(*line++).value_or(0), 0);
        if (!nationality || count > lines.end() - line)
            return;
        // A repeated nationality replaces its earlier list.
        _nameDatabase[*nationality].assign(line, line + count);
        line += count;
    }
}

} // namespace Game
