#pragma once

#include "data/models/UpgradeData.h"
#include "engine/core/Color.h"
#include "engine/ui/RecyclingList.h"
#include "leagues/LeagueEntryData.h"

#include <vector>

namespace Engine {
class AnchoredRect;
class Image;
class Label;
class LayoutItem;
} // namespace Engine

namespace Game {

class ButtonElement;
class LeaderboardScrollerElement;

/// A ranked row of a league's list: rank, name, score, the prize it is shown to win, jersey and flag. The player's own
/// row is green. A tap opens the player's card.
class LeaderboardCellView : public Engine::RowView {
public:
    Engine::Ref<Engine::Label> NameText;
    Engine::Ref<Engine::Label> RankText;
    Engine::Ref<Engine::Label> ScoreText;
    Engine::Ref<Engine::Label> PrizeText;
    Engine::Ref<Engine::Image> JerseyImage;
    Engine::Ref<Engine::Image> BackgroundImage;
    Engine::Ref<Engine::Image> FlagImage;
    Engine::Ref<Engine::Image> ShadowImage; ///< The lip under the row.
    Engine::Color WhiteBackground;
    Engine::Color GreenBackground;
    Engine::Color WhiteShadowColor;
    Engine::Color GreenShadowColor;
    Engine::Ref<ButtonElement> Button;
    Engine::Ref<Engine::SceneObject> ScoreContainer;
    Engine::Ref<Engine::SceneObject> PrizeContainer;

    int NumberFontSize = 46;     ///< Of the score and the prize.
    int LongNumberFontSize = 37; ///< From 100,000 on.

    /// Binds the row; the first list it is bound to is the one it stays with.
    void SetData(LeaderboardScrollerElement& list, std::shared_ptr<LeagueEntryData> entry, int index);
    void HandleView(int index, bool isPlayer);
    void OnClick();
    std::vector<UpgradeData> GetProfileUpgradeData() const;
    void OnScrollerEnabled(bool enable);

    bool IsPlayer = false;
    const std::shared_ptr<LeagueEntryData>& Data() const { return _data; }
    Engine::AnchoredRect& RectTransform() const;
    Engine::LayoutItem& LayoutElement() const;

    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Ref<LeaderboardScrollerElement> _scroller;
    std::shared_ptr<LeagueEntryData> _data;
};

/// The separator that marks where a League board's promotion or relegation zone begins.
class LeaderboardZoneCellView : public Engine::RowView {
public:
    Engine::Ref<Engine::Label> ZoneText;
    Engine::Ref<Engine::Image> LeftArrow;
    Engine::Ref<Engine::Image> RightArrow;
    Engine::SpritePtr GreenArrow; ///< Pointing up.
    Engine::SpritePtr RedArrow;   ///< Pointing down.
    Engine::Color PromotionColor;
    Engine::Color RelegationColor;

    void SetData(bool isPromotionZoneCell);
};

} // namespace Game
