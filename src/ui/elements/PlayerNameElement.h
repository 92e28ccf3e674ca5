#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class InputField;
class Label;
} // namespace Engine

namespace Game {

/// Lets the player edit their name: trimmed, in capitals, and of three letters at least.
class PlayerNameElement : public Engine::Component {
public:
    Engine::Ref<Engine::InputField> PlayerName;
    Engine::Ref<Engine::Label> PlaceholderText;

    /// The element binds these to its field's edits and to their end.
    void GetPlayerName(const std::string& name);
    void SavePlayerName(const std::string& name);

protected:
    void OnStart() override;

private:
    void ShowPlaceholder();
};

} // namespace Game
