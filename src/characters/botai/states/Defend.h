#pragma once

#include "characters/botai/states/BasicState.h"

namespace Game::BotStates {

/// Leaves the bot on its last course.
class Defend final : public BasicState {};

} // namespace Game::BotStates
