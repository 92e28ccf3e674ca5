/*
 * Shows the owner object and a matching camera while a view listed in Cameras is open. The overlay
 * and panel managers announce views by content type, and both handlers lead to Show.
 */
#include "screens/elements/PlayerRenderModelContainerBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "match/GameController.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/OverlayManager.h"
#include "ui/navigation/PanelManager.h"

#include <array>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

std::array<Ref<ContentManagerBase>, 2> Managers() {
    return {Nav::Overlay(), Nav::Panel()};
}

} // namespace

void PlayerRenderModelContainerBehaviour::OnStart() {
    for (const Ref<ContentManagerBase>& manager : Managers()) {
        if (!manager)
            continue;
        manager->Opening.Subscribe(this, &PlayerRenderModelContainerBehaviour::OnViewOpening);
        manager->Closed.Subscribe(this, &PlayerRenderModelContainerBehaviour::OnViewClosed);
    }
    // The subscriptions above do not depend on the object being active, so an opening view can
    // still switch it on again.
    Owner().SetActive(false);
}

void PlayerRenderModelContainerBehaviour::OnDestroy() {
    // While the game shuts down the managers are left alone.
    if (GameController::Terminating())
        return;
    for (const Ref<ContentManagerBase>& manager : Managers()) {
        if (!manager)
            continue;
        manager->Opening.Unsubscribe(this, &PlayerRenderModelContainerBehaviour::OnViewOpening);
        manager->Closed.Unsubscribe(this, &PlayerRenderModelContainerBehaviour::OnViewClosed);
    }
}

void PlayerRenderModelContainerBehaviour::OnViewOpening(const std::string& contentType) {
    Show(contentType, true);
}

void PlayerRenderModelContainerBehaviour::OnViewClosed(const std::string& contentType) {
    Show(contentType, false);
}

void PlayerRenderModelContainerBehaviour::Show(const std::string& contentType, bool shown) {
    // Views without an entry are ignored, so closing one does not hide the model. An entry with an
    // empty camera still switches the owner.
    const Ref<SceneObject>* camera = Cameras.TryGetValue(contentType);
    if (!camera)
        return;
    Owner().SetActive(shown);
    if (*camera)
        (*camera)->SetActive(shown);
}

} // namespace Game
