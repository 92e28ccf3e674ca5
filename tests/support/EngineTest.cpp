/*
 * Owns the engine's life around a test and advances it by fixed frames, failing the test when the
 * count of caught exceptions differs from the expected one.
 */
#include "support/EngineTest.h"

#include "engine/core/Log.h"

#include <cmath>

EngineTest::EngineTest() : _expectedCaught(Engine::Log::CaughtCount()) {
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The engine ends first so that exceptions caught during its shutdown are counted too.
    _runtime.reset();
    EXPECT_EQ(Engine::Log::CaughtCount(), _expectedCaught) << "exceptions caught by the engine";
}

void EngineTest::RestartEngine() {
    _runtime.reset();
    _runtime.emplace(Engine::Runtime::Settings{1, Engine::DateTime::From({2030, 1, 2, 3, 4, 5})});
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Runtime().RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded because the division is inexact: 0.5 seconds give 30 frames, where truncation could
    // give 29.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; waited < seconds && !condition(); waited += FrameSeconds)
        RunFrames();
    return condition();
}
