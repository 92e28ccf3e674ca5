#pragma once

#include "engine/ui/Label.h"

namespace Game {

/// A scorer's row for a result screen.
class GoalerInfoElement : public Engine::Component {
public:
    Engine::Ref<Engine::Label> GoalerName;
    Engine::Ref<Engine::Label> GoalerScore;

    void SetGoalerStatistics(std::string name, int goalCount) {
        GoalerName->SetText(std::move(name));
        GoalerScore->SetText(std::to_string(goalCount));
    }
};

} // namespace Game
