#pragma once

#include "engine/core/Rect.h"
#include "support/EngineTest.h"

#include <string>

/// The game's real views on a screen of 540 by 960, without the start-up or the match flow behind them. Every level
/// takes three wins.
class ScreenTest : public EngineTest {
protected:
    ScreenTest();

    /// A press and release on the widget of that name; fails the test when it cannot be tapped.
    void Tap(const std::string& name);

    static bool CanTap(const std::string& name);
    static bool Shows(const std::string& name);

    /// Empty for a widget that does not show.
    static std::string TextOf(const std::string& name);

    /// Where the first descendant of that name lies, in world space; throws when there is none.
    static Engine::Rect RectOf(const Engine::SceneObject& root, std::string_view name);
};
