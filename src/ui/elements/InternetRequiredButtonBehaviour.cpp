/*
 * Follows the connection status with an icon and a key of its own on the button, so a returning
 * connection does not lift locks held under other keys. OnCreate needs both references set, by the
 * layout or by Validate.
 */
#include "ui/elements/InternetRequiredButtonBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "services/InternetConnectionController.h"
#include "ui/elements/ButtonElement.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

void InternetRequiredButtonBehaviour::Validate() {
    if (!Button)
        Button = Owner().Get<ButtonElement>();
    if (NoInternetIcon)
        return;
    // The button must be known by now, as the icon becomes its child.
    NoInternetIcon = &Button->Owner().AddChild("NoInternetIcon");
    NoInternetIcon->SetActive(false);
    NoInternetIcon->Add<AnchoredRect>();
    NoInternetIcon->Add<Image>();
}

void InternetRequiredButtonBehaviour::OnCreate() {
    OnInternetConnectionStatusChanged(InternetConnectionController::HasConnection());
    InternetConnectionController::StatusChanged.Subscribe(
        this, &InternetRequiredButtonBehaviour::OnInternetConnectionStatusChanged);
}

void InternetRequiredButtonBehaviour::OnInternetConnectionStatusChanged(bool hasConnection) {
    NoInternetIcon->SetActive(!hasConnection);
    Button->SetEnable(hasConnection, "InternetRequired");
}

} // namespace Game
