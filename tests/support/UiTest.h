#pragma once

#include "engine/ui/AnchoredRect.h"
#include "support/EngineTest.h"

/// An engine with a root canvas on a screen of 1080 by 1920, so that a layout unit is a pixel.
class UiTest : public EngineTest {
protected:
    UiTest();

    /// A rectangle centred that far from its parent's centre.
    static Engine::SceneObject& AddRect(Engine::SceneObject& parent, const std::string& name, Engine::Vec2 position,
                                        Engine::Vec2 size);

    /// The same with an image that catches the pointer.
    static Engine::SceneObject& AddSurface(Engine::SceneObject& parent, const std::string& name, Engine::Vec2 position,
                                           Engine::Vec2 size);

    /// These take points from the screen's centre with y up, and run a frame.
    void Press(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point);
    void Release();
    void Tap(Engine::Vec2 point);

    Engine::SceneObject& Root;
};
