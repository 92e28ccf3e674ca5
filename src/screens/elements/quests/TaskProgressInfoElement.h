#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprites.h"

#include <string>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

/// One daily quest in a line: its picture, its text, and its progress or a tick once it is done. Its parts hide while
/// there is no quest at its index.
class TaskProgressInfoElement : public Engine::Component {
public:
    int QuestIndex = 0;
    Engine::Ref<Engine::Label> QuestDescriptionText;
    Engine::Ref<Engine::Label> QuestProgressAmountText;
    Engine::Ref<Engine::Image> QuestTypeImage;
    Engine::Ref<Engine::Image> CheckImage;

    void SetInitialValues(const std::string& questDescription, int questTotalAmount, int questProgressAmount,
                          Engine::SpritePtr taskIcon, bool isCompleted);

protected:
    void OnEnable() override;
};

} // namespace Game
