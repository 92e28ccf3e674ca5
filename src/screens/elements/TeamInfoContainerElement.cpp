/*
 * Fills a versus card from a team's data: name, uniform icon and colour and flag first, then level
 * and rank if the settings show profiles.
 */
#include "screens/elements/TeamInfoContainerElement.h"

#include "data/GameConfig.h"
#include "data/models/CustomizationItemData.h"
#include "data/models/TeamData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/LeaderboardController.h"

namespace Game {
using namespace Engine;

void TeamInfoContainerElement::Initialize(const TeamData& team, bool isLeaderboardMatch) {
    TeamNameText->SetText(team.Name);
    TeamImage->SetPicture(team.UniformData->Icon);
    BgImage->SetTint(team.UniformData->MainColor);
    // Without a leaderboard controller the flag keeps the picture it had.
    if (const Ref<LeaderboardController> leagues = LeaderboardController::TryInstance())
        FlagImage->SetPicture(leagues->CountryFlags.GetFlag(team.Nationality));
    if (!GameConfig::Instance().ShowProfileVsScreen)
        return;

    // The parameter is set before the translation that uses it.
    Localization::SetParameter("Level", std::to_string(team.Level));
    LevelText->SetText(Culture::Current().ToUpper(Localization::Translate("Popups/Lvl")));
    if (isLeaderboardMatch)
        RankText->SetText(std::to_string(team.Rank) + ".");
    // Rank 7 reads "7." in a leaderboard match; otherwise the container is hidden and the text
    // behind it is left as it was.
    RankTextContainer->SetActive(isLeaderboardMatch);
}

} // namespace Game
