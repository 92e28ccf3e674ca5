#pragma once

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/Held.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

/// A fresh engine for each test, on a virtual clock of 60 frames a second that starts at 2030-01-02T03:04:05Z.
/// The test fails if the engine catches an exception that it did not announce.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    Engine::Runtime& Runtime() { return Held(_runtime); }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Runs frames until the condition holds; false when it does not within that many seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Ends the engine, with every singleton, and starts a new one.
    void RestartEngine();

    void ExpectCaughtExceptions(int count) { _expectedCaught += count; }

private:
    std::optional<Engine::Runtime> _runtime;
    int _expectedCaught;
};
