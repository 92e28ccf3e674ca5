/*
 * Edits one line of UTF-8 text held in `_text`. `BeginEdit` subscribes to the global input events
 * and `EndEdit` unsubscribes, with `_editing` keeping a repeated call from doing either twice.
 * Typed text and Backspace build a new string and hand it to `SetText`, which refreshes the label
 * and placeholder and raises `TextChanged`. The caret is brought up to date separately, in
 * `OnLateUpdate`, from the label's text rectangle.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 5.0f;
constexpr float SelectionAlpha = 0.35f;
constexpr double BlinkSeconds = 1.0;

// UTF-8 continuation bytes have the form 10xxxxxx: "é" is c3 a9, and a9 & c0 gives 80, so only c3
// starts a character.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

int CharacterCount(const std::string& text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

void InputField::SetText(std::string text) {
    if (text == _text)
        return;
    _text = text;
    Show();
    TextChanged.Raise(text);
}

void InputField::BeginEdit() {
    // A tap that starts an edit selects all; another during it drops the selection and keeps the
    // text.
    _allSelected = !_editing;
    if (std::exchange(_editing, true))
        return;
    Input::SetEditingText(true);
    Input::TextTyped.Subscribe(this, &InputField::OnTextTyped);
    Input::EditingKeyPressed.Subscribe(this, &InputField::OnKey);
    Input::PointerChanged.Subscribe(this, &InputField::OnPointerChanged);
}

void InputField::EndEdit() {
    if (!std::exchange(_editing, false))
        return;
    Input::SetEditingText(false);
    Input::TextTyped.Unsubscribe(this, &InputField::OnTextTyped);
    Input::EditingKeyPressed.Unsubscribe(this, &InputField::OnKey);
    Input::PointerChanged.Unsubscribe(this, &InputField::OnPointerChanged);
    // Raised with a copy, so a handler that calls `SetText` does not change the argument under the
    // other handlers.
    EditEnded.Raise(std::string(_text));
}

void InputField::OnTextTyped(const std::string& typed) {
    std::string text = (std::exchange(_allSelected, false) ? "" : _text) + typed;
    // The byte is taken as unsigned, since a signed char would make those from 0x80 up negative
    // and strip accented letters.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    for (int count = CharacterCount(text); CharacterLimit > 0 && count > CharacterLimit; --count)
        RemoveLastCharacter(text);
    SetText(text);
}

void InputField::OnKey(Key key) {
    if (key != Key::Backspace) {
        EndEdit();
        return;
    }
    std::string text = std::exchange(_allSelected, false) ? "" : _text;
    RemoveLastCharacter(text);
    SetText(text);
}

void InputField::OnPointerChanged(PointerAction action, Vec2 position) {
    if (action == PointerAction::Down && !Owner().Require<AnchoredRect>().WorldRect().Contains(position))
        EndEdit();
}

void InputField::Show() {
    if (TextLabel)
        TextLabel->SetText(_text);
    if (Placeholder)
        Placeholder->SetEnabled(_text.empty());
}

void InputField::OnLateUpdate() {
    if (!Caret)
        return;
    const bool blinkedOn = std::fmod(Time::RealTime(), BlinkSeconds) < BlinkSeconds / 2;
    // A selection is shown steadily; only the caret blinks.
    Caret->SetEnabled(_editing && (_allSelected || blinkedOn));
    if (!_editing)
        return;
    Rect mark = TextLabel->TextRect();
    if (!_allSelected)
        mark = Rect::At({mark.Max.x, mark.Min.y}, {CaretWidth, mark.Height()});
    Caret->SetAlpha(_allSelected ? SelectionAlpha : 1.0f);
    Caret->Area().SetSize(mark.Size());
    Caret->Owner().SetLocalPosition(Vec3(mark.Center(), 0));
}

} // namespace Engine
