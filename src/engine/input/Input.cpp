/*
 * Turns raw pointer, wheel, text and key input into events that are raised in the frame loop's
 * input phase. The Feed methods only queue closures on one shared list, and the closures run in
 * the order they were fed. A closure therefore tests the pointer and the text-editing flag as they
 * stand at delivery, not at feeding.
 */
#include "engine/input/Input.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

struct BackTaker {
    Ref<const Object> Owner;
    std::function<void()> OnBack;
};

struct InputState {
    std::vector<std::function<void()>> Pending;
    std::vector<BackTaker> BackTakers; ///< The last live one has the back key.
    Vec2 Position;
    bool Down = false;
    bool EditingText = false;

    InputState() {
        FrameLoop::Add(Phase::Input, [this] {
            // The list is swapped out before it runs, so input fed by a handler starts a new list
            // for the next phase and cannot disturb this loop.
            for (const std::function<void()>& deliver : std::exchange(Pending, {}))
                Log::Catching(deliver);
        });
    }
};

InputState& State() {
    return Global<InputState>();
}

// With a screen height of 1080, a window y of 100 becomes 980. The Feed methods convert at once,
// with the height of that moment.
Vec2 FromWindow(Vec2 position) {
    return {position.x, static_cast<float>(Screen::Height()) - position.y};
}

void PressBack() {
    std::erase_if(State().BackTakers, [](const BackTaker& taker) { return !taker.Owner; });
    if (State().BackTakers.empty()) {
        Input::BackPressed.Raise();
        return;
    }
    // A copy, because the callback may give the key back, which erases the taker that holds the
    // function being run.
    const std::function<void()> onBack = State().BackTakers.back().OnBack;
    onBack();
}

void Release() {
    if (std::exchange(State().Down, false))
        Input::PointerChanged.Raise(PointerAction::Up, State().Position);
}

} // namespace

void Input::FeedPointerDown(Vec2 windowPosition) {
    State().Pending.emplace_back([position = FromWindow(windowPosition)] {
        // A second press without a release first ends the old one, with an Up at the old position.
        Release();
        State().Down = true;
        State().Position = position;
        PointerChanged.Raise(PointerAction::Down, position);
    });
}

void Input::FeedPointerMove(Vec2 windowPosition) {
    State().Pending.emplace_back([position = FromWindow(windowPosition)] {
        if (std::exchange(State().Position, position) != position && State().Down)
            PointerChanged.Raise(PointerAction::Move, position);
    });
}

void Input::FeedPointerUp() {
    State().Pending.emplace_back(Release);
}

void Input::FeedWheel(float notches) {
    State().Pending.emplace_back([notches] { WheelTurned.Raise(notches); });
}

void Input::FeedText(std::string text) {
    State().Pending.emplace_back([text = std::move(text)] {
        if (IsEditingText())
            TextTyped.Raise(text);
    });
}

void Input::FeedKey(Key key) {
    State().Pending.emplace_back([key] {
        if (IsEditingText())
            EditingKeyPressed.Raise(key);
        else if (key == Key::Back)
            PressBack();
    });
}

void Input::TakeBackKey(const Object& owner, std::function<void()> onBack) {
    // An owner has one entry at most; taking the key again moves it to the end, ahead of the
    // others.
    GiveBackKey(owner);
    State().BackTakers.push_back({&owner, std::move(onBack)});
}

void Input::GiveBackKey(const Object& owner) {
    std::erase_if(State().BackTakers, [&](const BackTaker& taker) { return !taker.Owner || taker.Owner == &owner; });
}

Vec2 Input::PointerPosition() {
    return State().Position;
}

bool Input::IsEditingText() {
    return State().EditingText;
}

void Input::SetEditingText(bool editing) {
    State().EditingText = editing;
}

} // namespace Engine
