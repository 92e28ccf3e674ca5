/*
 * Decides whether an offer button shows, keeps that decision current and opens the offer's panel
 * on a click. SetActivation applies ShouldShow and runs on enabling, on watched level changes and
 * on changes of the unlocked packs. The seasonal buttons override the pack, the season, the panel
 * and the click event, and share the rule itself. Stat subscriptions may outlast a disabling,
 * while the language one is held only between OnEnable and OnDisable.
 */
#include "screens/elements/StarterPackButtonElement.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "match/GameController.h"
#include "progression/shop/PremiumShopController.h"
#include "screens/elements/OfferCountdown.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

std::string PackIdIn(const std::string& id) {
    const VipItems* group = PremiumShopController::GetVipItemGroup();
    const VipPackData* pack = group ? group->GetVipItemById(id) : nullptr;
    // A missing group and a missing pack both give an empty id, which ShouldShow treats as nothing
    // to sell.
    return pack ? pack->PackId : "";
}

/// One for every button: the bonus of a successful purchase goes to the menu.
void OpenMenuAfterOffer(bool success) {
    int bonus = 0;
    // The bonus stays 0 after a failed purchase. Whether the premium shop is initialised when the
    // callback runs decides which setting pays.
    if (success)
        bonus = PremiumShopController::IsInitialized() ? GameConfig::Instance().PSOfferCoin
                                                       : GameConfig::Instance().StarterPackCoin;
    Nav::Panel()->ChangePanel(GameController::GetMainMenuPanelParams(bonus));
}

bool Contains(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        // Any substring counts, case-sensitively, so "Chinese (Simplified)" matches "Chinese".
        if (text.find(word) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

SceneObject& StarterPackButtonElement::Shown() const {
    return Container ? *Container : Owner();
}

void StarterPackButtonElement::OnCreate() {
    if (PlayerData::Instance().Level() < GameConfig::Instance().StarterPackDisplayLevel)
        PlayerData::Stats()["Level"].Changed.Subscribe(this, &StarterPackButtonElement::OnLevelChanged);
    else
        SetActivation();
    // Held until OnDestroy rather than OnDisable, so a pack unlocked while the button is disabled
    // still updates it.
    PlayerData::Stats()["UnlockedPacks"].Changed.Subscribe(this, &StarterPackButtonElement::OnUnlockedPacksChanged);
}

void StarterPackButtonElement::OnEnable() {
    SetActivation();
    Localization::Applied.Subscribe(this, &StarterPackButtonElement::PickOfferTextView);
    // The language may have changed while the button was disabled and not subscribed, so the view
    // is picked afresh.
    PickOfferTextView();
}

void StarterPackButtonElement::OnDisable() {
    Localization::Applied.Unsubscribe(this, &StarterPackButtonElement::PickOfferTextView);
}

void StarterPackButtonElement::OnDestroy() {
    PlayerData::Stats()["Level"].Changed.Unsubscribe(this, &StarterPackButtonElement::OnLevelChanged);
    PlayerData::Stats()["UnlockedPacks"].Changed.Unsubscribe(this, &StarterPackButtonElement::OnUnlockedPacksChanged);
}

void StarterPackButtonElement::OnUpdate() {
    // With a separate container this object can stay active while the offer is hidden, so it is
    // the shown object that is tested.
    if (Shown().ActiveInHierarchy() && OfferRemainingTimeText)
        OfferRemainingTimeText->SetText(OfferCountdown::RemainingText());
}

void StarterPackButtonElement::OnLevelChanged() {
    SetActivation();
    // Once the level is reached it is no longer watched. With a threshold of 5, a change to 4
    // keeps the subscription and a change to 5 ends it.
    if (PlayerData::Instance().Level() >= GameConfig::Instance().StarterPackDisplayLevel)
        PlayerData::Stats()["Level"].Changed.Unsubscribe(this, &StarterPackButtonElement::OnLevelChanged);
}

// The base offer's pack depends on the player's region, whereas the seasonal buttons look theirs
// up by a fixed id.
std::string StarterPackButtonElement::PackId() const {
    const VipItems* group = PremiumShopController::GetVipItemGroup();
    const VipPackData* pack = group ? group->GetRegionalItem(PlayerData::Instance().PlayerRegion()) : nullptr;
    return pack ? pack->PackId : "";
}

bool StarterPackButtonElement::ShouldShow() const {
    const GameConfig& config = GameConfig::Instance();
    // Without the premium shop, inactive ads count as owning the offer. With it, this value is
    // replaced by a check of the unlocked packs.
    bool owned = !PlayerData::IsAdsActive();
    if (PremiumShopController::IsInitialized()) {
        // A pack that the group lacks cannot be sold, so its button stays away.
        const std::string pack = PackId();
        owned = pack.empty() || PlayerData::Instance().UnlockedPacks().Contains(pack);
    }
    // One failing condition is enough to hide the button: an unowned pack in season with offers on
    // stays hidden at level 4 if the display level is 5.
    return !owned && SeasonIsOn() && config.SpEnabled &&
           PlayerData::Instance().Level() >= config.StarterPackDisplayLevel;
}

void StarterPackButtonElement::SetActivation() {
    Shown().SetActive(ShouldShow());
}

void StarterPackButtonElement::PickOfferTextView() {
    const std::string language = Localization::LanguageName();
    OfferText = Contains(language, {"Arabic"})                                            ? BoldLargeText
                : Contains(language, {"Korean", "Hebrew", "Chinese", "Japanese", "Thai"}) ? LargeText
                                                                                          : NormalText;
    // If the chosen label is null, the other two are still hidden and no text is written.
    for (const Ref<Label>& text : {BoldLargeText, LargeText, NormalText}) {
        if (text)
            text->Owner().SetActive(text == OfferText);
    }
    if (OfferText)
        OfferText->SetText(Localization::Translate("RemoveADS/Offer"));
}

void StarterPackButtonElement::OnClick() {
    // Virtual because each seasonal class has its own static Clicked that hides the base's; a
    // listener to one does not hear the others.
    RaiseClicked();
    PanelParams parameters(PremiumShopController::IsInitialized() ? VipPanel() : "StarterPackPanel",
                           NavigationType::Queue, PanelTransitionType::None);
    // A free function captures no button, so the callback does not depend on this one still
    // existing when the panel closes.
    parameters.CloseCallback = OpenMenuAfterOffer;
    Nav::Panel()->ChangePanel(parameters);
}

std::string StarterPackSantaButtonElement::PackId() const {
    return PackIdIn("velotrix_eq_santa");
}

bool StarterPackSantaButtonElement::SeasonIsOn() const {
    return GameConfig::Instance().ChristmasCostumeActive;
}

std::string StarterPackHalloweenButtonElement::PackId() const {
    return PackIdIn("velotrix_eq_halloween");
}

// Only adds a condition: the offers switch, the level and the ownership check in ShouldShow still
// apply.
bool StarterPackHalloweenButtonElement::SeasonIsOn() const {
    return GameConfig::Instance().HalloweenCostumeActive;
}

} // namespace Game
