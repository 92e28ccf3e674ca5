/*
 * Builds a card of title, lines and buttons over a dimmed background, placing everything from the
 * card's centre with y pointing up. Each button gets a closure that closes the sheet and then runs
 * its choice, and the back key borrows the closure of the choice named for it. Show takes the back
 * key and Close gives it back, so a sheet should be removed through Close and not by destroying
 * its object.
 */
#include "standins/ui/StandInSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprites.h"

#include <memory>

namespace StandIns {

using namespace Engine;

namespace {

constexpr int SortingOrder = 30000; ///< Above every view of the game.
constexpr float Width = 860.0f;
constexpr float LineHeight = 70.0f;
constexpr float ButtonHeight = 130.0f;
const Color Paper = Color::Hex(0xffffff);
const Color Grey = Color::Hex(0x5f6470);
const Color Ink = Color::Hex(0x202124);
const Color Blue = Color::Hex(0x1a73e8);

AnchoredRect& Place(SceneObject& object, Vec2 position, Vec2 size) {
    AnchoredRect& rect = object.Add<AnchoredRect>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// `fontSize` is also the upper end of the fitting range, so it shouldn't be below 24.
Label& AddText(SceneObject& parent, const std::string& name, const std::string& text, Vec2 position, float width,
               int fontSize, Color color) {
    SceneObject& object = parent.AddChild(name);
    Place(object, position, {width, LineHeight});
    Label& label = object.Add<Label>();
    label.Tags = false;
    label.BestFit = true;
    label.SetBestFitRange({24, fontSize});
    label.SetFontSize(fontSize);
    label.SetTint(color);
    label.SetText(text);
    return label;
}

} // namespace

Ref<SceneObject> StandInSheet::Show(const std::string& title, const std::vector<std::string>& lines,
                                    std::vector<Choice> choices, const std::string& backChoice) {
    SceneObject& root = Scene::Create("StandInSheet");
    Canvas& canvas = root.Add<Canvas>();
    canvas.SortingOrder = SortingOrder;
    root.Add<AnchoredRect>();

    SceneObject& dim = root.AddChild("Dim");
    AnchoredRect& dimRect = dim.Add<AnchoredRect>();
    // Stretches over the whole root, so that touches beside the card are caught too.
    dimRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Image& shade = dim.Add<Image>();
    shade.SetTint(Color::Hex(0x000000, 0.55f));
    shade.CatchesPointer = true;

    // Room for the title and the lines, the button row and the margins. Three lines give 120 + 70
    // * 4 + 130 + 60 = 590.
    const float height = 120.0f + LineHeight * static_cast<float>(lines.size() + 1) + ButtonHeight + 60.0f;
    SceneObject& card = root.AddChild("Card");
    Place(card, {0.0f, 0.0f}, {Width, height});
    Image& back = card.Add<Image>();
    back.SetPicture(Sprites::Rounded(36.0f));
    back.SetTint(Paper);
    back.CatchesPointer = true;

    float y = height / 2.0f - 80.0f;
    AddText(card, "Title", title, {0.0f, y}, Width - 80.0f, 52, Ink);
    y -= LineHeight + 10.0f;
    for (const std::string& line : lines) {
        AddText(card, "Line", line, {0.0f, y}, Width - 80.0f, 38, Grey);
        y -= LineHeight;
    }

    const Ref<SceneObject> sheet(&root);
    // Four choices give buttons 180 wide with centres at -300, -100, 100 and 300, which leaves 40
    // free at either edge. The lower bound of 1 avoids a division by zero for a sheet without
    // buttons.
    const float buttonWidth = (Width - 60.0f) / static_cast<float>(std::max<std::size_t>(choices.size(), 1)) - 20.0f;
    float x = -Width / 2.0f + 40.0f + buttonWidth / 2.0f;
    const float buttonY = -height / 2.0f + 40.0f + ButtonHeight / 2.0f;
    std::function<void()> onBack;
    for (Choice& choice : choices) {
        SceneObject& object = card.AddChild(choice.Name);
        Place(object, {x, buttonY}, {buttonWidth, ButtonHeight});
        Image& face = object.Add<Image>();
        face.SetPicture(Sprites::Rounded(28.0f));
        face.SetTint(Blue);
        face.CatchesPointer = true;
        AddText(object, "Text", choice.Text, {0.0f, 0.0f}, buttonWidth - 30.0f, 42, Paper);
        Button& button = object.Add<Button>();
        // Shared, because the button and the back key may each hold a copy of the closure below.
        auto chosen = std::make_shared<std::function<void()>>(std::move(choice.OnChosen));
        const auto choose = [sheet, chosen] {
            // Once the sheet has gone a second tap does nothing. Closing comes before the
            // callback, so that the callback can put up a sheet of its own and take the back key
            // for it.
            if (!sheet)
                return;
            Close(sheet);
            if (*chosen)
                (*chosen)();
        };
        button.Clicked.Subscribe(&object, choose);
        if (choice.Name == backChoice)
            onBack = choose;
        x += buttonWidth + 20.0f;
    }
    // The key is taken even when no choice matches, so that back doesn't reach the game behind the
    // sheet.
    Input::TakeBackKey(root, [onBack = std::move(onBack)] {
        if (onBack)
            onBack();
    });
    return sheet;
}

void StandInSheet::Close(const Ref<SceneObject>& sheet) {
    if (!sheet)
        return;
    // The key is given back first, while the object it was taken for still exists.
    Input::GiveBackKey(*sheet);
    sheet->Destroy();
}

} // namespace StandIns
