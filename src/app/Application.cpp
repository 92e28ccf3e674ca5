/*
 * Puts the game together and takes it down in a fixed order. The constructor installs the services
 * first, because choosing the backend and restoring the language both ask the device for its
 * locale, and builds the scene last, when the address, the cache folder and the preferences are in
 * place. From then on the owner calls RunFrame, which also moves the local backend's clock on. An
 * exception that leaves the constructor skips the destructor, so a game that failed to start is
 * not told to quit here.
 */
#include "app/Application.h"

#include "content/GameScene.h"
#include "data/config/Deployment.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/device/AppInfo.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "framework/OrvLog.h"
#include "leagues/LeaderboardController.h"
#include "standins/analytics/AttributionStandIn.h"
#include "standins/analytics/SocialStandIn.h"
#include "standins/backend/LocalBackend.h"
#include "standins/consent/ConsentStandIn.h"
#include "standins/device/AdsStandIn.h"
#include "standins/device/AudioStandIn.h"
#include "standins/device/DeviceStandIn.h"
#include "standins/device/LinksStandIn.h"
#include "standins/device/NetworkStandIn.h"
#include "standins/device/PushStandIn.h"
#include "standins/device/VibratorStandIn.h"
#include "standins/rating/RatingStandIn.h"
#include "standins/store/StoreStandIn.h"

namespace App {

using namespace Engine;
using namespace StandIns;

namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

/// "BR" for the locale "pt_BR".
std::string CountryOfDevice() {
    // A locale without an underscore, such as "pt", has one part and gives "US".
    const std::vector<std::string> parts = Text::Split(Service<Device>().Locale(), '_');
    return parts.size() > 1 ? parts[1] : "US";
}

} // namespace

Application::Application(const Options& options)
    : _profile(options.Profile), _services(_profile.Folder(), options.Seed, options.Runner == Program::Driver),
      _runtime({options.Seed, options.CalendarStart}) {
    Log::SetVerbose(options.Verbose);
    Orvanta::OrvLog::SetDebugModeOn(options.Verbose);
    if (options.Size)
        Screen::SetSize(*options.Size);

    InstallServices(options);
    AppInfo::Current() = {.ProductName = "Velotrix",
                          .Version = VELOTRIX_VERSION,
                          .IsDebugBuild = IsDebugBuild,
                          .BackendUrl = ChooseBackend(options),
                          .CacheFolder = _profile.Folder() / "cache"};
    Preferences::Open(_profile.Folder() / "preferences.sqlite");
    Localization::Restore(Service<Device>().Locale());
    Game::GameScene::Build();
}

Application::~Application() {
    // Done in the body, while the backend, the network and the other members still exist; they are
    // destroyed after it.
    _runtime.Quit();
}

void Application::RunFrame(double seconds) {
    // While paused no frame runs, so the requests have to be moved on by hand for their replies to
    // come in.
    if (_runtime.Paused()) {
        _runtime.Idle(seconds);
        Http::Update();
    } else {
        _runtime.RunFrame(seconds);
    }
    // Null when a backend address was given. The clock is set after the frame, from the same
    // DateTime::UtcNow that gave the backend its start.
    if (_localBackend)
        _localBackend->SetNow(DateTime::UtcNow());
}

void Application::SetConnected(bool connected) {
    _network->SetConnected(connected);
}

void Application::InstallServices(const Options& options) {
    InstallService<HttpTransport, CurlTransport>();
    InstallService<Device, DeviceStandIn>(_services, options.Platform);
    _network = &InstallService<Network, NetworkStandIn>(_services, !options.Offline);
    InstallService<Links, LinksStandIn>(_services);
    InstallService<Vibrator, VibratorStandIn>(_services);
    InstallService<Store, StoreStandIn>(_services);
    InstallService<RatingPrompt, RatingStandIn>(_services);
    InstallService<AdMediation, AdsStandIn>(_services);
    InstallService<PushService, PushStandIn>(_services);
    InstallService<SocialSdk, SocialStandIn>(_services);
    InstallService<Attribution, AttributionStandIn>(_services);
    InstallService<TrackingConsent, ConsentStandIn>(_services, options.Platform);
    if (_services.IsDriven)
        InstallService<AudioOutput, AudioStandIn>(_services,
                                                  options.Audible ? std::make_unique<MixerOutput>() : nullptr);
    else
        InstallService<AudioOutput, MixerOutput>();
}

std::string Application::ChooseBackend(const Options& options) {
    // An address from the options wins over the deployment setting; the local backend starts when
    // both are empty.
    std::string url = options.Backend.empty() ? Orvanta::Deployment::Setting("reportingServerUrl") : options.Backend;
    if (url.empty()) {
        _localBackend = std::make_unique<LocalBackend>(
            LocalBackend::Settings{.ProfileFolder = _profile.Folder(),
                                   .RemoteSettings = options.RemoteSettings,
                                   .CountryCode = CountryOfDevice(),
                                   .Now = DateTime::UtcNow(),
                                   .Seed = options.Seed,
                                   .RankPrize = &Game::LeaderboardController::RankPrize});
        return _localBackend->Url();
    }
    // Holds for the setting as well as for the option; the local backend's own address has been
    // returned above.
    if (!Url::IsPrivate(url))
        throw std::runtime_error("the backend's address must be https, or http on this machine: " + url);
    while (url.ends_with('/'))
        url.pop_back();
    return url;
}

} // namespace App
