/*
 * Starts a bot's slide, stops its running and waits for the full stop, whose answer End uses to
 * set the bot running again unless the slide was aborted.
 */
#include "characters/BotSlide.h"

#include "characters/CharacterBehaviour.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <utility>

namespace Game {

using namespace Engine;

namespace {

constexpr double SuspiciousSlideMilliseconds = 500.0;

} // namespace

void BotSlide::Start(CharacterBehaviour& character, int botId, std::function<void(bool aborted)> onStopped) {
    character.DefaultSlideTackleHandler();
    const DateTime now = DateTime::UtcNow();
    // The exchange stores this start and returns the previous one, so each slide is measured
    // against the one just before it.
    const double elapsed = (now - std::exchange(_last, now)).TotalMilliseconds();
    // The warning is only logged; the slide goes on either way.
    if (elapsed < SuspiciousSlideMilliseconds)
        Log::Warning(fmt::format("Bot {} has slided multiple times within {} ms", botId, elapsed));
    character.StopRunning();
    character.DetectFullStop(std::move(onStopped));
}

void BotSlide::End(CharacterBehaviour& character, bool aborted) {
    if (aborted)
        return;
    character.StartRunning();
    character.RecoverFromSlide();
}

} // namespace Game
