#pragma once

#include "engine/device/Device.h"
#include "engine/device/TrackingConsent.h"
#include "engine/scene/SceneObject.h"
#include "standins/StandIn.h"

namespace StandIns {

/// A tracking-consent prompt that says it is one, on the platform that has such a prompt. Like the real one it asks
/// only while the player has not answered, and remembers the answer across runs. The outcomes "allow", "deny" and
/// "restricted" answer for the player; under the driver the answer comes a second after the prompt.
class ConsentStandIn final : public Engine::TrackingConsent, public StandIn {
public:
    ConsentStandIn(Environment& environment, Engine::DevicePlatform platform);

    bool HasPrompt() const override { return _hasPrompt; }
    Status CurrentStatus() const override { return _status; }
    void RequestAuthorization(AnswerCallback onAnswer) override;

private:
    void Answer(Status status, const AnswerCallback& onAnswer);

    bool _hasPrompt;
    Status _status = Status::NotDetermined;
    Engine::Ref<Engine::SceneObject> _sheet;
};

} // namespace StandIns
