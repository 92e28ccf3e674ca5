/*
 * Lets code set the caption, colours and action of the button on the same object, whichever of the
 * two button types that is. The click event is looked up anew at each call, and nothing about the
 * button is stored.
 */
#include "ui/elements/CustomizableButtonElement.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/CoroutineController.h"
#include "ui/elements/ButtonElement.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

const std::string& CustomizableButtonElement::Text() const {
    return Caption->Text();
}

void CustomizableButtonElement::SetTerm(std::string term) {
    Caption->SetTerm(std::move(term));
    // The caption's parent is laid out again only after a fixed update, and not if this component
    // has gone by then.
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] {
        if (SceneObject* parent = Caption->Owner().Parent())
            Engine::Layout::Rebuild(*parent);
    }));
}

Color CustomizableButtonElement::Color() const {
    return FillImage->Tint();
}

void CustomizableButtonElement::SetColor(Engine::Color color) {
    constexpr float BorderShade = 0.7f;
    if (OverrideColorHandling)
        return;
    FillImage->SetTint(color.WithAlpha(1));
    // Each channel is multiplied: a fill of (1, 0.5, 0) gets a border of (0.7, 0.35, 0). Alpha is
    // set last, so the shade cannot make the border translucent.
    BorderImage->SetTint((color * BorderShade).WithAlpha(1));
    ColorSet.Raise(FillImage->Tint(), BorderImage->Tint());
}

Event<>* CustomizableButtonElement::ClickEvent() const {
    if (auto* element = Owner().Get<ButtonElement>())
        return &element->CustomAction;
    auto* button = Owner().Get<Button>();
    return button ? &button->Clicked : nullptr;
}

Subscription CustomizableButtonElement::AddCustomAction(std::function<void()> action) {
    Event<>* click = ClickEvent();
    if (!click)
        Log::Error(Owner().Name() + " does not have any Button component on it.");
    // An empty function would throw when called, so it gets None too, though by itself it logs no
    // error.
    return click && action ? click->Subscribe(this, std::move(action)) : Subscription::None;
}

void CustomizableButtonElement::ClearCustomAction(Subscription action) {
    if (Event<>* click = ClickEvent())
        click->Unsubscribe(action);
}

} // namespace Game
