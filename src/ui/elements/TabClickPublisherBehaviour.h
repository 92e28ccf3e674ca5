#pragma once

#include "engine/ui/Pointer.h"

namespace Game {

/// Turns every click on its object into one event, for the sound of a tab.
class TabClickPublisherBehaviour : public Engine::Component, public Engine::PointerListener {
public:
    static inline Engine::StaticEvent<> TabClicked;

    void OnPointerClick(const Engine::PointerRecord& /*pointer*/) override { TabClicked.Raise(); }
};

} // namespace Game
