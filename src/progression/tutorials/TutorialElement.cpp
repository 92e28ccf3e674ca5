/*
 * Gives tutorials their id, their progress reports and the lifting of their target. Initiate
 * stores two callbacks and lets the subclass run, which reports back through Started and
 * Completed.
 */
#include "progression/tutorials/TutorialElement.h"

#include "engine/core/Global.h"
#include "engine/core/Guid.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

struct IdSource {
    // One generator serves all elements: a new one for each blank id would restart from this seed
    // and repeat the id.
    RandomGenerator Random{0x7475746f7269616cULL};
};

} // namespace

void TutorialElement::SetId(std::string id) {
    // Only the test trims; an id with text keeps its surrounding spaces.
    _id = Text::Trim(id).empty() ? NewGuid(Global<IdSource>().Random) : std::move(id);
}

void TutorialElement::Initiate(TutorialProgressHandler started, TutorialProgressHandler completed) {
    // Stored first, because InitiateTutorial may call Started before it returns.
    _started = std::move(started);
    _completed = std::move(completed);
    InitiateTutorial();
}

void TutorialElement::Started() {
    if (_started)
        _started(*this);
}

void TutorialElement::Completed() {
    if (_completed)
        _completed(*this);
}

bool TutorialElement::IsBlocked() {
    const Ref<PopupManager> popups = Nav::Popup();
    const Ref<OverlayManager> overlays = Nav::Overlay();
    const bool popupOpen =
        popups && ((popups->ActiveView() && popups->ActiveView()->IsOpen()) || !popups->IsQueueStackEmpty());
    const bool overlayOpen = overlays && overlays->ActiveView() && overlays->ActiveView()->IsOpen();
    return popupOpen || overlayOpen;
}

void TutorialElement::Highlight(SceneObject& target, bool on) {
    Canvas* canvas = target.Get<Canvas>();
    if (!on) {
        // This destroys the target's Canvas whoever added it, so a target must not depend on one
        // of its own.
        if (canvas)
            canvas->Destroy();
        return;
    }
    if (!canvas)
        canvas = &target.Add<Canvas>();
    canvas->OverrideSorting = true;
    canvas->SortingOrder = HighlightOrder;
}

} // namespace Game
