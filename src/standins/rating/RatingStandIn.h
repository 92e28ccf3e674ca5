#pragma once

#include "engine/device/RatingPrompt.h"
#include "engine/scene/SceneObject.h"
#include "standins/StandIn.h"

namespace StandIns {

/// A rating dialogue that says it is one. Rating sends the player to the review address through the links service.
class RatingStandIn final : public Engine::RatingPrompt, public StandIn {
public:
    explicit RatingStandIn(Environment& environment) : StandIn(environment, "rating") {}

    void Init(const std::string& reviewUrl, const Conditions& conditions, const Texts& texts,
              const Settings& settings) override;
    void Show() override;

private:
    void Choose(const char* choice);

    std::string _reviewUrl;
    Texts _texts;
    Engine::Ref<Engine::SceneObject> _sheet;
};

} // namespace StandIns
