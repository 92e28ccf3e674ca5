/*
 * Writes an end date into the player's stats on enabling, then compares it with the UTC clock at
 * each update. Once it has passed, the component disables itself, and `OnDisable` unlocks the
 * button and hides the label.
 */
#include "ui/elements/TimerEnablerButtonBehaviour.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmRemoteSettings.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/TimeUtility.h"
#include "ui/elements/ButtonElement.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

DateTime TimerEnablerButtonBehaviour::EndDate() const {
    return PlayerData::Stats()[TimerEndDateKey].Get<DateTime>();
}

float TimerEnablerButtonBehaviour::TimerDuration() const {
    return OrvGm::RemoteSettings().GetFloat(TimerDurationKey, 0);
}

void TimerEnablerButtonBehaviour::OnEnable() {
    // The instance id keeps the made-up keys of two such components apart.
    if (LockKey.empty())
        LockKey = std::to_string(InstanceId()) + "Timer";
    // The duration may be a fraction: 0.5 puts the end 30 minutes from now.
    PlayerData::Stats()[TimerEndDateKey].Set(DateTime::UtcNow() + TimeSpan::FromHours(TimerDuration()));
    ShowCountdown(true);
}

void TimerEnablerButtonBehaviour::OnUpdate() {
    const TimeSpan remaining = EndDate() - DateTime::UtcNow();
    if (remaining.Ticks < 0)
        SetEnabled(false);
    else
        RemainingTimeText->SetText(TimeUtility::ToFormattedString(remaining));
}

void TimerEnablerButtonBehaviour::ShowCountdown(bool show) {
    Button->SetEnable(!show, LockKey);
    RemainingTimeText->Owner().SetActive(show);
}

} // namespace Game
