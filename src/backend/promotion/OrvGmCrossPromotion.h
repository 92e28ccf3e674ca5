#pragma once

#include "backend/OrvGmGameSettings.h"
#include "backend/promotion/CrossPromotionData.h"
#include "engine/core/Event.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace Engine {
class Component;
struct HttpResponse;
} // namespace Engine

namespace Orvanta {

/// Gets promotions from the backend, has their videos cached, announces them to the menu and reports what the player
/// does with them. A player without ads gets none.
class OrvGmCrossPromotion : public Engine::Object {
public:
    static inline Engine::StaticEvent<> Initialized; ///< The module has started with a promotion.
    static inline Engine::StaticEvent<const Orvanta::CrossPromotionData&> CrossPromotionIsReady;
    static inline Engine::StaticEvent<bool> AppRedirectEvent; ///< False as a store redirect starts, true at its end.
    static inline Engine::StaticEvent<bool> CrossPromotionVisibilityChanged;

    OrvGmCrossPromotion();

    static bool IsInitialized();
    static void DoAfterInitialized(std::function<void()> action);

    /// Whether a promotion is on the screen, so that the banner can give way.
    static bool IsCrossPromotionVisible();
    static void SetIsCrossPromotionVisible(bool visible);

    bool CrossPromotionInfoReady() const { return _readyPromotion.has_value(); }

    /// The promotion to show. Throws unless one is ready.
    const Orvanta::CrossPromotionData& CrossPromotionData() const {
        if (!_readyPromotion)
            throw std::logic_error("No cross promotion is ready");
        return *_readyPromotion;
    }

    /// The view element that shows the promotions makes itself known.
    void InitializeCrossPromotionElement(Engine::Ref<Engine::Component> element) { _element = element; }
    Engine::Ref<Engine::Component> CrossPromotionElement() const { return _element; }

    /// Holds a cached promotion back until the condition holds.
    void CrossPromoteAfter(std::function<bool()> condition);

    void TrackImpression(const Orvanta::CrossPromotionData& data);

    /// Asks the backend for the next promotion.
    void NotifyPromotionShown(const Orvanta::CrossPromotionData& data);

    /// The cached video cannot be played: it is downloaded again, three times at most.
    void NotifyPromotionFailed(const Orvanta::CrossPromotionData& data);

    /// Reports the tap and opens the promoted game's store page.
    void RedirectToAppPage(const Orvanta::CrossPromotionData& data);

    /// The `id` parameter, or else the digits of a path that ends in "id<digits>"; empty when there is neither.
    static std::string ParseIdFromStoreUrl(const std::string& storeUrl);

private:
    void InitializeCrossPromotion();
    void OnAdsStateChanged();
    bool ResolveAndCachePromo(const Engine::Json& crossPromotionInfo);
    void OnCached(const Orvanta::CrossPromotionData& entry);
    void MakeReady(const Orvanta::CrossPromotionData& entry);
    void OnNextPromotion(const Engine::HttpResponse& response);

    Engine::Json _parameters; ///< These two are the handshake's, kept for a start that must wait for ads.
    OrvGmGameSettings _gameSettings;
    std::optional<Orvanta::CrossPromotionData> _readyPromotion;
    std::optional<Orvanta::CrossPromotionData> _delayedPromotion;
    std::function<bool()> _promoteAfter;
    std::vector<std::string> _shownPromotions;
    std::string _failedPromotionId;
    int _failCount = 0;
    Engine::Ref<Engine::Component> _element;
};

} // namespace Orvanta
