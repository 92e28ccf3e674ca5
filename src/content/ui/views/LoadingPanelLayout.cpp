/*
 * Builds the loading screen from back to front: backdrop, rays, a bouncing ball over its shadow,
 * the game's name and a status line. The motion runs by itself, so the panel gets no references to
 * any part.
 */
#include "content/ui/views/LoadingPanelLayout.h"

#include "content/ui/theme/Widgets.h"
#include "engine/ui/UiTween.h"
#include "ui/elements/LoadingDotBehaviour.h"

namespace Game {
using namespace Engine;

LoadingPanel& BuildLoadingPanel(Node root) {
    AddCover(root, "Backdrop", Theme::Blue);
    AddRays(root, 1700).At(0, 260);

    AddBox(root, "Shadow", Theme::Ink.WithAlpha(0.25f), 18).Size(240, 36).At(0, 95);
    const auto ball = AddIcon(root, "ball", 380).At(0, 270);
    // The ball rises from 270 to 440 in 0.38 seconds and returns in the same time, without end.
    // Real time keeps it moving even if game time is stopped.
    UiTween::AnchoredMoveY(ball.Area(), 440, 0.38f).WithLoops(Tween::Forever, LoopMode::Yoyo).InRealTime();
    AddLabel(root, "Name", 190, "Loading/GameName", Theme::Gold).Size(1000, 250).At(0, -100).Turned(4);

    const auto status = AddLabel(root, "Status", Theme::LargeText, "Loading/Loading").At(Anchor::Bottom, -20, 340);
    // As a child of the hugged status text, the dots follow its right edge however long the
    // translation is. Left alignment keeps the first dot still while more are added.
    const auto dots = AlignLeft(AddLabel(Hug(status), "Dots", Theme::LargeText)).Size(120, 80).At(Anchor::Right, 60, 0);
    dots.Add<LoadingDotBehaviour>()->DotText = dots;
    return *root.Add<LoadingPanel>();
}

} // namespace Game
