/*
 * Plays an ad network from timers, and draws its ads with the engine's own UI on a canvas above
 * the game. Calls are written to the journal, and the scripted outcome then decides whether and
 * how they are answered. A full-screen ad goes through ShowFullScreen, which fills _showing and
 * starts Play to redraw the countdown, and it ends in Close, called for the player or for a
 * script. Only Close clears _isShowing, and until then no second ad starts. The banner has its own
 * state and can be up at the same time.
 */
#include "standins/device/AdsStandIn.h"

#include "engine/core/Routines.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprites.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace StandIns {

using namespace Engine;

namespace {

/// Above every view of the game.
constexpr int LayerOrder = 32000;
constexpr float BannerHeight = 150.0f;
constexpr Color Ink = Color::Hex(0x17204a);
constexpr Color Paper = Color::Hex(0xf4f7ff);
constexpr Color Navy = Color::Hex(0x26357a);
constexpr Color Blue = Color::Hex(0x2f8bff);
constexpr Color Orange = Color::Hex(0xff9a1f);
constexpr Color Red = Color::Hex(0xff4d5e);
constexpr Color Gold = Color::Hex(0xffc629);

const char* NameOf(AdMediation::Kind kind) {
    switch (kind) {
    case AdMediation::Kind::Banner: return "banner";
    case AdMediation::Kind::Interstitial: return "interstitial";
    default: return "rewardedVideo";
    }
}

AnchoredRect& Place(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    auto& rect = object.GetOrAdd<AnchoredRect>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

/// The text is a term, or none for one that is set as it runs.
Label& AddText(SceneObject& parent, std::string name, std::string term, int size, Color color) {
    SceneObject& object = parent.AddChild(std::move(name));
    Place(object, {0, 0}, {1, 1}, {0, 0}, {-40, 0});
    auto& label = object.Add<Label>();
    if (!term.empty())
        label.SetTerm(std::move(term));
    label.SetFontSize(size);
    label.SetTint(color);
    label.Wrap = true;
    label.SetTextAlignment(Alignment::MiddleCenter);
    return label;
}

} // namespace

// Request acts on nofill and silent, ShowFullScreen on skip, hang and player. No code tests for
// watch: like any scripted outcome other than player and hang, it makes a shown ad close itself,
// and without skip that happens after the full run.
AdsStandIn::AdsStandIn(Environment& environment)
    : StandIn(environment, "ads", {"watch", "skip", "nofill", "silent", "player", "hang"}) {}

AdsStandIn::~AdsStandIn() = default;

void AdsStandIn::Initialize(const Configuration& configuration) {
    Record("initialize", configuration.AdUnitId);
    // The unit id is copied, because configuration is only a reference and the answer runs half a
    // second later. The flag is set before the event, so a handler already finds IsInitialized
    // true.
    AnswerLater(AnswerSeconds, [this, unitId = configuration.AdUnitId] {
        _initialized = true;
        Initialized.Raise(unitId);
    });
}

void AdsStandIn::LoadPlugins(Kind kind, const std::vector<std::string>& unitIds) {
    Json units = Json::Array();
    for (const std::string& unitId : unitIds)
        units.Add(unitId);
    Record("loadPlugins", NameOf(kind), Json::Object({{"units", units}}));
}

// Loading

void AdsStandIn::Request(Kind kind, const std::string& unitId, const std::string& keywords) {
    Record("request", NameOf(kind), Json::Object({{"unit", unitId}, {"keywords", keywords}}));
    const std::string outcome = Outcome();
    if (outcome == "silent")
        return;
    // Whether the ad fills is settled now and carried into the answer, so a change of outcome
    // during the wait does not touch a request already under way.
    AnswerLater(AnswerSeconds, [this, kind, unitId, filled = outcome != "nofill"] {
        const std::string error = "No ads found for the test unit " + unitId;
        switch (kind) {
        case Kind::Banner:
            if (!filled) {
                // A failed request leaves _bannerUnit and _bannerLoaded alone, so a banner loaded
                // earlier can still be shown or hidden.
                BannerFailed.Raise(unitId, error);
                return;
            }
            _bannerUnit = unitId;
            _bannerLoaded = true;
            ShowBannerStrip(true); // A banner shows by itself once it has loaded.
            BannerLoaded.Raise(unitId, 50.0f);
            TrackImpression(unitId, "Banner", 0.0004);
            return;
        case Kind::Interstitial:
            filled ? InterstitialLoaded.Raise(unitId) : InterstitialFailed.Raise(unitId, error);
            return;
        case Kind::RewardedVideo:
            filled ? RewardedVideoLoaded.Raise(unitId) : RewardedVideoFailed.Raise(unitId, error);
            return;
        }
    });
}

void AdsStandIn::RequestBanner(const std::string& unitId, const std::string& keywords) {
    Request(Kind::Banner, unitId, keywords);
}

void AdsStandIn::RequestInterstitial(const std::string& unitId, const std::string& keywords) {
    Request(Kind::Interstitial, unitId, keywords);
}

void AdsStandIn::RequestRewardedVideo(const std::string& unitId, const std::string& keywords) {
    Request(Kind::RewardedVideo, unitId, keywords);
}

// The banner

void AdsStandIn::ShowBanner(const std::string& unitId, bool show) {
    Record(show ? "showBanner" : "hideBanner", unitId);
    // Only the unit that loaded last can be switched. A call for another unit, or before a banner
    // has loaded, is journalled and changes nothing on the screen.
    if (unitId == _bannerUnit && _bannerLoaded)
        ShowBannerStrip(show);
}

void AdsStandIn::ShowBannerStrip(bool show) {
    if (!_banner) {
        SceneObject& banner = Layer().AddChild("TestBanner");
        Place(banner, {0, 0}, {1, 0}, {0, BannerHeight / 2}, {0, BannerHeight});
        banner.Add<Image>().SetTint(Ink);
        SceneObject& edge = banner.AddChild("Edge");
        Place(edge, {0, 1}, {1, 1}, {0, -4}, {0, 8});
        edge.Add<Image>().SetTint(Gold);
        SceneObject& icon = banner.AddChild("Icon");
        Place(icon, {0, 0.5f}, {0, 0.5f}, {110, 0}, {96, 96});
        auto& iconImage = icon.Add<Image>();
        iconImage.SetPicture(Sprites::Svg("icons/video.svg"));
        iconImage.SetTint(Gold);
        AddText(banner, "TestBannerText", "TestAds/Banner", 48, Paper);
        _banner = &banner;
    }
    _banner->SetActive(show);
}

// Full-screen ads

void AdsStandIn::ShowInterstitial(const std::string& unitId) {
    ShowFullScreen(Kind::Interstitial, unitId);
}

void AdsStandIn::ShowRewardedVideo(const std::string& unitId) {
    ShowFullScreen(Kind::RewardedVideo, unitId);
}

// Runs once, and both formats reuse the result. _adIcon, _adText and _progress are kept because
// each showing changes them.
void AdsStandIn::BuildAd() {
    SceneObject& ad = Layer().AddChild("TestAd");
    Place(ad, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& backdrop = ad.Add<Image>();
    backdrop.SetTint(Ink);
    backdrop.CatchesPointer = true; // Every touch meant for the game behind it.

    SceneObject& card = ad.AddChild("Card");
    Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 900});
    auto& cardImage = card.Add<Image>();
    cardImage.SetPicture(Sprites::Rounded(64));
    cardImage.SetTint(Navy);
    SceneObject& icon = card.AddChild("Icon");
    Place(icon, {0.5f, 1}, {0.5f, 1}, {0, -220}, {280, 280});
    _adIcon = &icon.Add<Image>();
    _adIcon->SetPicture(Sprites::Svg("icons/video.svg"));
    Label& text = AddText(card, "TestAdText", "", 64, Paper);
    // Places the label a second time: AddText has stretched it over the whole card, and GetOrAdd
    // in Place finds that same rect again.
    Place(text.Owner(), {0, 0}, {1, 0}, {0, 400}, {-80, 360});
    _adText = &text;

    SceneObject& track = card.AddChild("Track");
    Place(track, {0.5f, 0}, {0.5f, 0}, {0, 110}, {680, 44});
    auto& trackImage = track.Add<Image>();
    trackImage.SetPicture(Sprites::Rounded(22));
    trackImage.SetTint(Ink);
    SceneObject& fill = track.AddChild("Fill");
    _progress = &Place(fill, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 44});
    auto& fillImage = fill.Add<Image>();
    fillImage.SetPicture(Sprites::Rounded(22));
    fillImage.SetTint(Orange);

    SceneObject& close = ad.AddChild("Close");
    Place(close, {1, 1}, {1, 1}, {-110, -130}, {140, 140});
    auto& closeImage = close.Add<Image>();
    closeImage.SetPicture(Sprites::Rounded(70));
    closeImage.SetTint(Red);
    closeImage.CatchesPointer = true;
    SceneObject& cross = close.AddChild("Cross");
    Place(cross, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {84, 84});
    cross.Add<Image>().SetPicture(Sprites::Svg("icons/close.svg"));
    close.Add<Button>().Clicked.Subscribe(this, &AdsStandIn::CloseByPlayer);
    _ad = &ad;
}

void AdsStandIn::ShowFullScreen(Kind kind, const std::string& unitId) {
    Record("show", NameOf(kind), Json::Object({{"unit", unitId}}));
    // A second ad during the first, and any ad under hang, ends here with no event. No state has
    // changed yet, so hang does not block an ad shown later under another outcome.
    if (_isShowing || Outcome() == "hang")
        return;
    const bool isVideo = kind == Kind::RewardedVideo;
    const bool skips = Outcome() == "skip";
    // Filled before Play starts and before the closing timer is set, since both read it.
    _showing = {.Format = kind,
                .UnitId = unitId,
                .Seconds = isVideo ? VideoSeconds : InterstitialSeconds,
                .StartedAt = Time::RealTime()};
    _isShowing = true;
    ++_shownCount;
    if (!_ad)
        BuildAd();
    _adIcon->SetTint(isVideo ? Orange : Blue);
    _ad->SetActive(true);
    Input::TakeBackKey(*this, [this] { CloseByPlayer(); });
    AnswerLater(0.05f, [this, kind, unitId] {
        if (kind == Kind::RewardedVideo)
            RewardedVideoShown.Raise(unitId);
        else
            InterstitialShown.Raise(unitId);
        TrackImpression(unitId, kind == Kind::RewardedVideo ? "Rewarded Video" : "Fullscreen",
                        kind == Kind::RewardedVideo ? 0.012 : 0.006);
    });
    Routines::Start(Play(), this);
    // A script closes it in place of the player.
    if (!Outcome().empty() && Outcome() != "player")
        AnswerLater(skips ? SkipSeconds : _showing.Seconds + 0.1f, [this, shown = _shownCount] {
            // If the player closes ad 1 and ad 2 opens before the timer of ad 1 fires, shown is 1
            // and _shownCount is 2, so ad 2 stays. If no other ad has opened, Close finds
            // _isShowing false and returns.
            if (shown == _shownCount)
                Close();
        });
}

// Redraws the text and the bar every tenth of a second until _isShowing is cleared. An ad that has
// run out stays up until it is closed, and its text then says so.
Routine AdsStandIn::Play() {
    const bool isVideo = _showing.Format == Kind::RewardedVideo;
    while (_isShowing) {
        // Rounded up, so a video of 5 seconds shows 5 at the start and still 1 at 4.2 seconds, and
        // gets to 0 only when it has run to its end.
        const int left = static_cast<int>(std::ceil(_showing.Seconds - SecondsShown()));
        Localization::SetParameter("Seconds", std::to_string(left));
        const char* state = left > 0 ? (isVideo ? "TestAds/RewardIn" : "TestAds/EndsIn")
                                     : (isVideo ? "TestAds/RewardEarned" : "TestAds/CloseAd");
        _adText->SetText(fmt::format("{}\n\n{}", Localization::Translate(isVideo ? "TestAds/Video" : "TestAds/Ad"),
                                     Localization::Translate(state)));
        const float done = std::clamp(SecondsShown() / _showing.Seconds, 0.0f, 1.0f);
        // The bar grows from 44, as wide as it is high, to the track's 680. The position is half
        // of the width, which holds the left end still: halfway through, the bar is 362 wide with
        // its centre at 181.
        _progress->SetSizeDelta({44 + 636 * done, 44});
        _progress->SetAnchoredPosition({22 + 318 * done, 0});
        co_await RealSeconds(0.1f);
    }
}

float AdsStandIn::SecondsShown() const {
    return static_cast<float>(Time::RealTime() - _showing.StartedAt);
}

// Serves the cross and the back key. Only this path journals a close, so a scripted one can be
// told from the player's.
void AdsStandIn::CloseByPlayer() {
    if (!_isShowing)
        return;
    Record("close", NameOf(_showing.Format), Json::Object({{"unit", _showing.UnitId}}));
    Close();
}

void AdsStandIn::Close() {
    if (!_isShowing)
        return;
    // Cleared, and the back key given up, before any event: a handler may show the next ad at
    // once, and ShowFullScreen refuses while this is set.
    _isShowing = false;
    Input::GiveBackKey(*this);
    _ad->SetActive(false);
    // A copy, since an ad started by a handler overwrites _showing.
    const Showing shown = _showing;
    // The thousandth of a second forgives rounding. Under skip a video closes after 1 of its 5
    // seconds and pays nothing; under watch it closes at 5.1 and pays. The reward is raised before
    // the close, so a handler of the close knows whether there was one.
    const bool watched = SecondsShown() + 1e-3f >= shown.Seconds;
    if (shown.Format == Kind::RewardedVideo) {
        if (watched)
            RewardedVideoReceivedReward.Raise(shown.UnitId, "coins", 1.0f);
        RewardedVideoClosed.Raise(shown.UnitId);
    } else {
        InterstitialDismissed.Raise(shown.UnitId);
    }
}

std::string AdsStandIn::TakeDetails(const std::string& /*outcome*/, const Details& details) {
    std::optional<double> revenue;
    for (const auto& [key, value] : details) {
        if (key != "revenue")
            return "ads takes only the detail revenue";
        const std::optional<float> number = Text::ParseFloat(value);
        if (!number || *number < 0)
            return "an ad's revenue is a number of dollars, not " + value;
        revenue = *number;
    }
    // Set only after all details have passed, so refused ones leave the former revenue in place.
    // Details without a revenue clear it, and impressions earn their defaults again.
    _revenue = revenue;
    return "";
}

// A scripted revenue replaces the default of every format: with 0.05 a banner reports 0.05 in
// place of 0.0004. A scripted 0 counts too, as only an absent value falls back.
void AdsStandIn::TrackImpression(const std::string& unitId, const char* format, double revenue) {
    const Json data = Json::Object(
        {{"adunit_format", format}, {"currency", "USD"}, {"publisher_revenue", _revenue.value_or(revenue)}});
    ImpressionTracked.Raise(unitId, data.ToText());
}

SceneObject& AdsStandIn::Layer() {
    if (!_layer) {
        SceneObject& layer = Scene::Create("TestAds");
        auto& canvas = layer.Add<Canvas>();
        canvas.SortingOrder = LayerOrder;
        canvas.OverrideSorting = true;
        _layer = &layer;
    }
    return *_layer;
}

} // namespace StandIns
