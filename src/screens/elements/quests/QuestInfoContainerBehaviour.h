#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Game {

class QuestInfoBehaviour;

/// Quest rows that show the current daily quest as it stands, without animation. A row without a quest hides.
class QuestInfoContainerBehaviour : public Engine::Component {
public:
    std::vector<Engine::Ref<QuestInfoBehaviour>> QuestInfos;

protected:
    void OnEnable() override;
};

} // namespace Game
