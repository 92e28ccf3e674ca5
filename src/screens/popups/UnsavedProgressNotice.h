#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/PopupParams.h"

namespace Engine::Preferences {
enum class SaveRefusal;
}

namespace Game {

/// Tells the player, in the general information popup, each time that saves begin to be refused, and why: a full or
/// read-only disk, or a saved game moved away or deleted, would otherwise be told only on standard error, while the
/// screen goes on showing what may be lost. What it shows is true when it shows: a notice that waited while saving
/// came back is dropped, and one that shows takes the cause of a spell that began meanwhile.
class UnsavedProgressNotice : public Engine::Component {
protected:
    void OnCreate() override;

private:
    void Tell(Engine::Preferences::SaveRefusal why);
    void Show();
    bool IsOpen() const;

    Orvanta::SharedPopupParams _notice; ///< Shown or waiting, so that a spell that begins meanwhile is not told twice.
};

} // namespace Game
