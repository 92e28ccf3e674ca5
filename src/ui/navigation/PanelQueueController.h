#pragma once

#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "ui/navigation/PanelParams.h"
#include "ui/navigation/StackQueue.h"

namespace Game {

/// Plays a list of panels: each opens when the one before has closed.
class PanelQueueController : public Orvanta::Singleton<PanelQueueController> {
public:
    Engine::Event<> Stopped; ///< The last panel has been handed out.

    void Initialize() { _waiting.Clear(); }
    void Register(Orvanta::SharedPanelParams parameters);
    void Start();
    void Stop();

private:
    void OnPanelClosed(const std::string& contentType);

    Orvanta::StackQueue<Orvanta::SharedPanelParams> _waiting;
    bool _started = false;
};

} // namespace Game
