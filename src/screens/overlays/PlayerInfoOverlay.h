#pragma once

#include "engine/core/Ref.h"
#include "framework/OrvLog.h"
#include "leagues/LeagueEntryData.h"
#include "ui/navigation/OverlayView.h"

#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

class UpgradeItemListElement;
struct UpgradeData;

/// The card of a player in a league's list: level, name, score, rank and flag, with the player's outfit on the menu's
/// preview character.
class PlayerInfoOverlay : public Orvanta::OverlayView {
public:
    Engine::Ref<Engine::Label> LevelText;
    Engine::Ref<Engine::Label> NameText;
    Engine::Ref<Engine::Label> ScoreText;
    Engine::Ref<Engine::Label> RankText;
    Engine::Ref<Engine::Image> CountryFlagImage;
    Engine::Ref<Engine::SceneObject> ButtonContainer;

    void Open(const Orvanta::OverlayParams& parameters) override;
    void SetCloseButtonVisibility(bool willBeOpened) override;

    void HandleView(const LeagueEntryData& data);

    int NumberFontSize = 60;     ///< Of the score and the rank.
    int LongNumberFontSize = 48; ///< From ten million on.

    /// Of the score and the rank: smaller for long numbers.
    virtual int GetFontSize(float value) const;

protected:
    static inline const Orvanta::OrvLog Log{"PlayerInfoOverlay", Orvanta::DebugLevels::Debug};
};

/// The same card with the player's upgrade levels.
class UpgradesPlayerInfoOverlay : public PlayerInfoOverlay {
public:
    Engine::Ref<UpgradeItemListElement> UpgradeItemsListElement;
    int RankAndScoreFontSize = 48; ///< For every score and rank, as the rows leave less room.

    void Open(const Orvanta::OverlayParams& parameters) override;
    void Close() override;

    void HandleUpgrades(const std::vector<UpgradeData>& upgrades);
    int GetFontSize(float value) const override;
};

} // namespace Game
