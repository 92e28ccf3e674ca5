/*
 * Moves the object to an anchor's position at each enabling and whenever the localization is
 * applied. A code such as "pt-BR" is looked up as "pt-br"; without an anchor, the original
 * position is used.
 */
#include "ui/localisation/LocalizedObjectPositioner.h"

#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"

namespace Game {
using namespace Engine;

void LocalizedObjectPositioner::OnCreate() {
    Localization::Applied.Subscribe(this, &LocalizedObjectPositioner::Place);
}

void LocalizedObjectPositioner::Place() {
    const Ref<SceneObject>* anchor = LocalizedPositions.TryGetValue(Text::ToLowerAscii(Localization::LanguageCode()));
    MovedObject->SetPosition((anchor ? *anchor : OriginalPosition)->Position());
}

} // namespace Game
