#pragma once

#include "backend/progress/PlayerProgress.h"
#include "engine/core/Routine.h"
#include "framework/SerializableDictionary.h"

#include <map>

namespace Orvanta {

/// Times the steps of the player's progress and posts the finished ones. What cannot be delivered is stored, and posted
/// again until it gets through, in a later run if need be.
class OrvGmPlayerProgress : public Engine::Object {
public:
    OrvGmPlayerProgress();

    /// A step of that name that is still open is kept, with an error.
    void StartProgress(const std::string& stepName);
    void StopProgress(const std::string& stepName, int status);

private:
    void SetTiming(bool running);
    void SendProgress();
    Engine::Routine Post();
    void AddProgressToFinalizedDictionary(const PlayerProgress& step);
    void MergeWaitingProgress();
    void SaveProgress() const;
    void DeleteProgress();

    std::map<std::string, PlayerProgress> _openSteps;                         ///< By name.
    Game::SerializableDictionary<std::string, PlayerProgress> _finishedSteps; ///< By key; not delivered yet.
    std::vector<PlayerProgress> _waitingSteps;                                ///< Finished while a post was out.
    bool _isTrackProgressActive = false;
};

} // namespace Orvanta
