/*
 * Gives interface tests a root canvas, helpers that build rectangles below it, and a pointer. The
 * pointer methods turn a layout point into a window point, feed it to Input and run a frame, so
 * its effects can be checked on return.
 */
#include "support/UiTest.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

// Window points count from the top left with y down: (100, 200) becomes (540 + 100, 960 - 200) =
// (640, 760).
Vec2 ToWindow(Vec2 point) {
    return Vec2(Screen::Size()) / 2.0f + point * Vec2(1, -1);
}

} // namespace

UiTest::UiTest() : Root(Scene::Create("Canvas")) {
    Screen::SetSize(Canvas::ReferenceSize);
    Root.Add<Canvas>();
}

SceneObject& UiTest::AddRect(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(name);
    auto& rect = object.Add<AnchoredRect>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

SceneObject& UiTest::AddSurface(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject& object = AddRect(parent, name, position, size);
    object.Add<Image>().CatchesPointer = true;
    return object;
}

void UiTest::Press(Vec2 point) {
    Input::FeedPointerDown(ToWindow(point));
    RunFrames();
}

void UiTest::MoveTo(Vec2 point) {
    Input::FeedPointerMove(ToWindow(point));
    RunFrames();
}

void UiTest::Release() {
    Input::FeedPointerUp();
    RunFrames();
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Release();
}
