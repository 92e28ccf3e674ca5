/*
 * Builds one pill that holds a pencil, two overlaid labels and an input field, then ties them
 * together. The field and the name element share the same placeholder label.
 */
#include "content/ui/widgets/NameField.h"

#include "content/ui/theme/Widgets.h"
#include "engine/ui/InputField.h"
#include "ui/elements/PlayerNameElement.h"

namespace Game {
using namespace Engine;

Node AddNameField(Node parent) {
    constexpr Vec2 Size{540, 88};
    constexpr int LongestName = 20;

    const auto pill = AddBox(parent, "PlayerName", Theme::Glass, Size.y / 2).Size(Size.x, Size.y);
    pill->CatchesPointer = true;
    AddIcon(pill, "pencil", 42, Theme::Mist).At(Anchor::Right, -48, 0);
    const auto addText = [&](const char* name, Color color) {
        // The 76 units at each side keep the text clear of the pencil, which covers 27 to 69 units
        // from the right edge, and leave 540 - 152 = 388 for the name.
        const auto label = AddPlainLabel(pill, name, Theme::NormalText, {}, color).Fill(Insets::Sides(76, 0));
        label->Tags = false;
        return label;
    };
    const auto placeholder = addText("Placeholder", Theme::White.WithAlpha(0.35f));
    const auto text = addText("Text", Theme::White);

    const auto field = pill.Add<InputField>();
    field->TextLabel = text;
    field->Placeholder = placeholder;
    field->Caret = AddBox(text, "Caret", Theme::Sky).Size(0, 0);
    field->CharacterLimit = LongestName;

    const auto name = pill.Add<PlayerNameElement>();
    name->PlayerName = field;
    name->PlaceholderText = placeholder;
    return pill;
}

} // namespace Game
