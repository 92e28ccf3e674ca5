#pragma once

#include "engine/scene/Component.h"

namespace Engine::Preferences {
enum class SaveRefusal;
}

namespace Game {

/// Tells the player, in the general information popup, each time that saves begin to be refused, and why: a full or
/// read-only disk, or a saved game moved away, would otherwise be told only on standard error, while the screen goes
/// on showing what may be lost.
class UnsavedProgressNotice : public Engine::Component {
protected:
    void OnCreate() override;

private:
    void Tell(Engine::Preferences::SaveRefusal why);
    void Show(Engine::Preferences::SaveRefusal why);

    bool _isTelling = false; ///< Shown or waiting, so that a spell that begins meanwhile is not told twice.
};

} // namespace Game
