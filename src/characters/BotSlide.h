#pragma once

#include "engine/core/DateTime.h"

#include <functional>

namespace Game {

class CharacterBehaviour;

/// A bot's slide tackle, as every kind of bot makes it: the character's own slide, a warning when the same bot slides
/// again within half a second (a state that keeps entering anew), and running on once the slide has come to a stop.
class BotSlide {
public:
    /// `onStopped` should hand its answer to `End`, through a hook that lapses with the bot.
    void Start(CharacterBehaviour& character, int botId, std::function<void(bool aborted)> onStopped);
    static void End(CharacterBehaviour& character, bool aborted);

private:
    Engine::DateTime _last;
};

} // namespace Game
