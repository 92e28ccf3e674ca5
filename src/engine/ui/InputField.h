#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

#include <string>

namespace Engine {

class Graphic;
class Image;
class Label;

/// One line of editable text. A tap starts an edit with all of it selected; Enter, back or a press elsewhere ends it.
class InputField : public Component, public PointerListener {
public:
    Event<const std::string&> TextChanged; ///< By an edit or by `SetText`.
    Event<const std::string&> EditEnded;

    Ref<Label> TextLabel;
    Ref<Graphic> Placeholder; ///< Optional; shown while the text is empty.
    Ref<Image> Caret;         ///< Optional; a child of the label, which also marks the selection.
    int CharacterLimit = 0;   ///< 0 for none.

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerRecord& /*pointer*/) override { BeginEdit(); }
    void OnEnable() override { Show(); }
    void OnLateUpdate() override;
    void OnDisable() override { EndEdit(); }

private:
    void OnTextTyped(const std::string& typed);
    void OnKey(Key key);
    void OnPointerChanged(PointerAction action, Vec2 position);
    void Show();

    std::string _text;
    bool _editing = false;
    bool _allSelected = false;
};

} // namespace Engine
