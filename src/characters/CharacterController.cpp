/*
 * Swaps a character's whole action table for a controller's, and restores the defaults before
 * `OnDismissControl` runs, which may thus still adjust them.
 */
#include "characters/CharacterController.h"

#include "characters/CharacterBehaviour.h"

namespace Game {

void CharacterController::AssumeControl(CharacterBehaviour& character) {
    character.Actions = OnAssumeControl(character);
}

void CharacterController::DismissControl(CharacterBehaviour& character) {
    character.Actions = CharacterActions(character);
    OnDismissControl(character);
}

} // namespace Game
