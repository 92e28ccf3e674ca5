#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AnchoredRect;
class Image;
class Label;
} // namespace Engine

namespace Game {

struct TeamData;

/// One team's card on the versus screen.
class TeamInfoContainerElement : public Engine::Component {
public:
    Engine::Ref<Engine::AnchoredRect> Container; ///< What slides.
    Engine::Ref<Engine::Label> TeamNameText, LevelText, RankText;
    Engine::Ref<Engine::Image> BgImage, FlagImage, TeamImage;
    Engine::Ref<Engine::SceneObject> RankTextContainer;

    /// Level and rank are filled in only when the remote settings show profiles.
    void Initialize(const TeamData& team, bool isLeaderboardMatch);
};

} // namespace Game
