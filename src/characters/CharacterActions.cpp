/*
 * Fills a character's table of actions with hooks to its default handlers, so the character works
 * before a controller replaces a slot, and replacing one leaves the rest alone. Once the character
 * is gone, a hook returns the default of its result type: false for HandleTackle, 0 for
 * TacklePriority.
 */
#include "characters/CharacterActions.h"

#include "characters/CharacterBehaviour.h"

namespace Game {

// A slot added to the struct needs an entry here too: an empty std::function throws
// std::bad_function_call when called. Hook takes its parameters from the method, so a handler
// whose parameters do not fit the slot fails to compile.
CharacterActions::CharacterActions(CharacterBehaviour& character)
    : Initialize(Hook(&character, &CharacterBehaviour::DefaultInitialize)),
      Update(Hook(&character, &CharacterBehaviour::DefaultUpdate)),
      PhysicsUpdate(Hook(&character, &CharacterBehaviour::DefaultPhysicsUpdate)),
      Goal(Hook(&character, &CharacterBehaviour::DefaultGoal)),
      StartMatch(Hook(&character, &CharacterBehaviour::DefaultStartMatch)),
      MatchEnded(Hook(&character, &CharacterBehaviour::DefaultMatchEnded)),
      HandleTackle(Hook(&character, &CharacterBehaviour::DefaultTackleHandler)),
      RecoverFromTackle(Hook(&character, &CharacterBehaviour::DefaultRecoverFromTackle)),
      Shoot(Hook(&character, &CharacterBehaviour::DefaultShootHandler)),
      SlideTackle(Hook(&character, &CharacterBehaviour::DefaultSlideTackleHandler)),
      CelebratingSlide(Hook(&character, &CharacterBehaviour::DefaultCelebratingSlideHandler)),
      TacklePriority(Hook(&character, &CharacterBehaviour::DefaultTacklePriorityHandler)),
      RecoverFromSlide(Hook(&character, &CharacterBehaviour::DefaultRecoveredFromSlideHandler)),
      RecoveredFromTackleInternal(Hook(&character, &CharacterBehaviour::DefaultRecoveredFromTackleInternalHandler)),
      FullyCharged(Hook(&character, &CharacterBehaviour::DefaultFullyChargedHandler)),
      CatchBall(Hook(&character, &CharacterBehaviour::DefaultCatchBallHandler)),
      DropBall(Hook(&character, &CharacterBehaviour::DefaultDropBallHandler)),
      Reset(Hook(&character, &CharacterBehaviour::DefaultResetHandler)),
      Dispose(Hook(&character, &CharacterBehaviour::DefaultDisposeHandler)) {}

} // namespace Game
