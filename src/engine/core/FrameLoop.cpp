/*
 * Keeps one queue of work for each phase and runs it in the order added.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <array>
#include <deque>

namespace Engine::FrameLoop {
namespace {

struct Schedule {
    // `Draw` must stay the last phase, since it sets the number of queues.
    std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Draw) + 1> Work;
};

} // namespace

void Add(Phase phase, std::function<void()> work) {
    Global<Schedule>().Work[static_cast<int>(phase)].push_back(std::move(work));
}

void Run(Phase phase) {
    auto& work = Global<Schedule>().Work[static_cast<int>(phase)];
    // The size is read anew each turn, so work added meanwhile to this phase still runs; a deque
    // grows without moving the running function.
    for (std::size_t i = 0; i < work.size(); ++i)
        Log::Catching(work[i]);
}

} // namespace Engine::FrameLoop
