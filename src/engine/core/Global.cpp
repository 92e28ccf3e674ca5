#include "engine/core/Global.h"

#include <vector>

namespace Engine::Globals {
namespace {

std::vector<std::function<void()>>& Steps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

} // namespace

void AtTeardown(std::function<void()> step) {
    Steps().push_back(std::move(step));
}

void Teardown() {
    // A destructor may bring a global back by using it; that one is then simply next.
    while (!Steps().empty()) {
        const std::function<void()> step = std::move(Steps().back());
        Steps().pop_back();
        step();
    }
}

} // namespace Engine::Globals
