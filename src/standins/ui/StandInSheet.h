#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace StandIns {

/// A plain dialogue over everything else, drawn by a stand-in to say what it stands for: a title, a few lines and a row
/// of buttons. It is not the game's look, on purpose. The driver taps its buttons by their names. While it shows, it
/// takes every touch and the back key from the game.
class StandInSheet {
public:
    struct Choice {
        std::string Name; ///< What the driver taps.
        std::string Text;
        std::function<void()> OnChosen; ///< Called after the sheet has gone.
    };

    /// Shows a sheet; it stays until a choice is made or `Close` is called. Back makes the choice named `backChoice`,
    /// and does nothing when there is no such choice: some prompts must be answered.
    static Engine::Ref<Engine::SceneObject> Show(const std::string& title, const std::vector<std::string>& lines,
                                                 std::vector<Choice> choices, const std::string& backChoice = "");

    /// Takes the sheet away without a choice; harmless when it has gone already.
    static void Close(const Engine::Ref<Engine::SceneObject>& sheet);
};

} // namespace StandIns
