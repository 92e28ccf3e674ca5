#pragma once

namespace Engine {
class Cloth;
class RenderQueue;
class SceneObject;
} // namespace Engine

/// What is seen of a goal, in the frame of its root as PitchDimensions.h describes it.
namespace Game::GoalLooks {

/// The posts, the crossbar and the frame behind them, with the net's roof and sides.
void AddFrame(Engine::SceneObject& goal);

/// The back of the net, hanging still.
Engine::SceneObject& AddStillNet(Engine::SceneObject& goal);

/// The back of the net as a cloth that is drawn as it moves.
Engine::Cloth& AddClothNet(Engine::SceneObject& goal);

/// The whole goal at high z, in the pitch's frame, for a picture of a stadium that is not in the scene.
void QueueAwayGoal(Engine::RenderQueue& queue);

} // namespace Game::GoalLooks
