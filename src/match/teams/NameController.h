#pragma once

#include "framework/SingletonBehaviour.h"
#include "match/teams/Nationality.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

/// The names that bots play under. Where it has none to give, the name is "Player".
class NameController : public Orvanta::SingletonBehaviour<NameController> {
public:
    struct BotName {
        std::string Name;
        Game::Nationality Nationality;
    };

    /// Of a random nationality that has names.
    BotName GetRandomPlayerName() const;
    std::string GetRandomPlayerName(Nationality nationality) const;

    void OnCreate() override { ParseNameDatabase(); }

    /// Blocks of lines: a nationality, a count, and that many names. Reading stops at a malformed block.
    std::string BotNameDatabaseText;

private:
    void ParseNameDatabase();

    std::map<Nationality, std::vector<std::string>> _nameDatabase;
};

} // namespace Game
