#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace Engine {

class Object;

enum class Key { Back, Backspace, Enter };
enum class PointerAction { Down, Move, Up };

/// The finger and the keyboard. The window or the driver feeds it at any time; the events come, in the same order, in
/// the next input phase. It is fed pixels from the top left and reports pixels from the bottom left, like the game.
class Input {
public:
    static inline StaticEvent<PointerAction, Vec2> PointerChanged; ///< Moves come only while the finger is down.
    static inline StaticEvent<float> WheelTurned;                  ///< Notches, positive away from the user.
    static inline StaticEvent<> BackPressed;                       ///< Not while text is being edited, nor taken.
    static inline StaticEvent<const std::string&> TextTyped;       ///< Only while text is being edited.
    static inline StaticEvent<Key> EditingKeyPressed;              ///< Only while text is being edited.

    static void FeedPointerDown(Vec2 windowPosition);
    static void FeedPointerMove(Vec2 windowPosition);
    static void FeedPointerUp(); ///< Where the finger is. Harmless when it is not down.
    static void FeedWheel(float notches);
    static void FeedText(std::string text);
    static void FeedKey(Key key);

    /// A screen that is not the game's, drawn over all of it, takes the back key while it shows, as a phone gives the
    /// key to the window on top: `onBack` runs in place of `BackPressed`. The last taker has it, until it gives it back
    /// or `owner` is gone.
    static void TakeBackKey(const Object& owner, std::function<void()> onBack);
    static void GiveBackKey(const Object& owner);

    /// As of the last event delivered.
    static Vec2 PointerPosition();

    /// While on, the keyboard belongs to an input field, and the window should offer text entry.
    static bool IsEditingText();
    static void SetEditingText(bool editing);
};

} // namespace Engine
