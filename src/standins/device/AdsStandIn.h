#pragma once

#include "engine/core/Routine.h"
#include "engine/device/AdMediation.h"
#include "standins/StandIn.h"

#include <optional>

namespace Engine {
class AnchoredRect;
class Image;
class Label;
class SceneObject;
} // namespace Engine

namespace StandIns {

/// Ads that say what they are: a test banner along the bottom, and full-screen test ads that last a few seconds and
/// can be closed by their cross or by back, and take every touch while they show. A rewarded video pays only when it
/// has run to its end. The outcome can be scripted: "watch" and "skip" let each ad finish by itself, watched to the
/// end or closed early; "nofill" finds no ad for any request, and "silent" never answers one; "player" leaves each ad
/// to be closed by a tap on its cross, as when no outcome is scripted; "hang" takes each ad to show and never reports
/// on it again. The detail "revenue" sets what each impression earned, in dollars.
class AdsStandIn final : public Engine::AdMediation, public StandIn {
public:
    static constexpr float AnswerSeconds = 0.5f;
    static constexpr float VideoSeconds = 5.0f;
    static constexpr float InterstitialSeconds = 3.0f;
    static constexpr float SkipSeconds = 1.0f;

    explicit AdsStandIn(Environment& environment);
    ~AdsStandIn() override;

    bool IsInitialized() const override { return _initialized; }
    void Initialize(const Configuration& configuration) override;
    void LoadPlugins(Kind kind, const std::vector<std::string>& unitIds) override;

    void RequestBanner(const std::string& unitId, const std::string& keywords) override;
    void ShowBanner(const std::string& unitId, bool show) override;

    void RequestInterstitial(const std::string& unitId, const std::string& keywords) override;
    void ShowInterstitial(const std::string& unitId) override;

    void RequestRewardedVideo(const std::string& unitId, const std::string& keywords) override;
    void ShowRewardedVideo(const std::string& unitId) override;

protected:
    std::string TakeDetails(const std::string& outcome, const Details& details) override;

private:
    struct Showing {
        Kind Format = Kind::Interstitial;
        std::string UnitId;
        float Seconds = 0;    ///< How long it runs.
        double StartedAt = 0; ///< On the real clock, which a slow frame rate does not hold back.
    };

    void Request(Kind kind, const std::string& unitId, const std::string& keywords);
    void BuildAd();
    void ShowFullScreen(Kind kind, const std::string& unitId);
    Engine::Routine Play();
    float SecondsShown() const;
    void CloseByPlayer();
    void Close();
    void TrackImpression(const std::string& unitId, const char* format, double revenue);

    Engine::SceneObject& Layer();
    void ShowBannerStrip(bool show);

    bool _initialized = false;
    std::string _bannerUnit;
    bool _bannerLoaded = false;
    Showing _showing;
    bool _isShowing = false;
    std::optional<double> _revenue; ///< Of each impression, in place of the test ads' own.
    int _shownCount = 0;            ///< Ads shown so far, so that a script closes only the one that it was meant for.
    Engine::Ref<Engine::SceneObject> _layer, _banner, _ad;
    Engine::Ref<Engine::Label> _adText;
    Engine::Ref<Engine::Image> _adIcon;
    Engine::Ref<Engine::AnchoredRect> _progress; ///< How much of the ad has run.
};

} // namespace StandIns
