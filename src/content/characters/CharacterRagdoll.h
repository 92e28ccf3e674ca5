#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {
class RagdollHelper;
}

namespace Game::CharacterRagdoll {

/// Gives the bones below `body` their bodies, colliders and joints, and `body` the `RagdollHelper` that switches them.
RagdollHelper& AddTo(Engine::SceneObject& body);

} // namespace Game::CharacterRagdoll
