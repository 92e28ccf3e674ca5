#pragma once

#include "engine/tween/Tween.h"
#include "ui/navigation/ContentBase.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Orvanta {

/// What popups and overlays share: they pop in and out, and their close button works only in between.
class DialogView : public ContentBase {
public:
    Engine::Ref<Engine::Button> CloseButton;                           ///< Optional.
    std::vector<Engine::Ref<Engine::SceneObject>> CloseButtonElements; ///< Shown and hidden with it.

    virtual void CloseButtonClicked() = 0;
    virtual void SetCloseButtonVisibility(bool willBeOpened);

    /// Ends the exit here and now, without what is left of its animation.
    void FinishClosing();

protected:
    bool IsCloseButtonShown() const;

    /// Stops the entrance or exit of an earlier opening.
    void ResetAnimation();

    /// Both entrances end in `FinishOpening`.
    void ScaleIn();
    void FinishOpening();

    /// Ends in `FinishClosing`.
    void ScaleOut();

private:
    Engine::Tween _animation;
};

} // namespace Orvanta
