#pragma once

#include "framework/Singleton.h"
#include "match/difficulty/DifficultyModel.h"

namespace Game {

/// Says how hard the next match is, by the active model.
class DifficultyController : public Orvanta::Singleton<DifficultyController> {
public:
    /// Takes a new model of the kind that the bots now are.
    void Initialize() { _difficultyModel = DifficultyModelFactory::Create(); }

    float CalculateDifficulty() const { return _difficultyModel->Calculate(); }

    BotBehaviourConfig GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const {
        return _difficultyModel->GetInterpolatedConfig(difficulty, botOnPlayerTeam);
    }

private:
    std::unique_ptr<IDifficultyModel> _difficultyModel = DifficultyModelFactory::Create();
};

} // namespace Game
