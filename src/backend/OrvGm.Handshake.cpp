/*
 * Performs the handshake with the backend and repeats it until a reply is accepted.
 * InitializeRoutine builds a form from player and device data, posts it, and has WhyRefused check
 * the reply before anything is stored. Success fills the global Session, then raises Initialized;
 * failure sets FailedOnce and schedules Initialize again. FailedOnce and PlayerId, both in the
 * Session, steer the timeout, the loading overlay and whether a further attempt may run.
 */
#include "backend/OrvGm.h"

#include "backend/OrvGmHelper.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "framework/CoroutineController.h"
#include "framework/DateTimeExtensions.h"
#include "framework/DeviceUtility.h"
#include "framework/OrvLog.h"
#include "leagues/LeaderboardWire.h"
#include "ui/navigation/LoadingOverlayParams.h"
#include "ui/navigation/Nav.h"

namespace Orvanta {

using namespace Engine;
using OrvGmHelper::Shown;

namespace {

const OrvLog Logger{"OrvGm", DebugLevels::Debug};

constexpr float ApiVersion = 1.2f;
constexpr float AdvertisingIdWaitSeconds = 5.0f;
constexpr float FirstTimeoutSeconds = 5.0f;
// Shorter than the first timeout, so on a silent network the overlay shows from about second 2
// until the request gives up at second 5.
constexpr float LoadingOverlayDelaySeconds = 2.0f;

Form HandshakeForm() {
    const Game::PlayerData& player = Game::PlayerData::Instance();
    Form form;
    form.Add("gameId", Game::GameConfig::Instance().GameId())
        .Add("platform", OrvGameConfig::PlatformId())
        .Add("environment", OrvGameConfig::Environment())
        .Add("deviceId", OrvPlayerData::DeviceId())
        .Add("userAge", OrvPlayerData::UserAge())
        .Add("lang", Service<Device>().LanguageName())
        .Add("deviceModel", DeviceUtility::GetDeviceModel())
        .Add("deviceOs", DeviceUtility::GetDeviceOs())
        .Add("clientVersion", OrvGameConfig::ClientVersion())
        .Add("cltApiVersion", ApiVersion)
        .AddUnlessEmpty("leaderboards", LeaderboardWire::JoinIds(OrvPlayerData::LeagueIds().Items()));
    // The key alone is the message: Add keeps the empty value, where AddUnlessEmpty would leave
    // the field out.
    if (!player.LeagueReady())
        form.Add("notReadyForLb", "");

    const OrvPlayerData::ReferralInfo& referral = OrvPlayerData::Referral();
    form.Add("lbPlayerData", LeaderboardWire::OwnPlayerData())
        .AddUnlessEmpty("advertiserId", OrvPlayerData::AdvertisingId())
        .Add("refSource", OrvPlayerData::GetNonEmptyRefSource())
        .AddUnlessEmpty("adjustId", OrvPlayerData::AdjustId())
        .AddUnlessEmpty("refCampaign", referral.RefCampaign)
        .AddUnlessEmpty("refAdGroup", referral.RefAdGroup)
        .AddUnlessEmpty("refCreative", referral.RefCreative);
    return form;
}

/// The object in the reply's text "gameSettings", read within the reply's budget; none when there is none.
std::optional<Json> GameSettingsOf(const Json& reply) {
    // The settings come as a string holding JSON: a quoted "{}" is taken, while a bare object or a
    // quoted array gives none.
    const Json member = reply["gameSettings"];
    std::optional<Json> settings = member.IsString() ? member.Carried() : std::nullopt;
    return settings && settings->IsObject() ? settings : std::nullopt;
}

void OpenLoadingOverlay() {
    // Whatever overlay the player is looking at stays.
    if (const Ref<OverlayManager> overlays = Nav::Overlay(); overlays && !overlays->ActiveView())
        overlays->Open(Game::LoadingOverlayParams(false));
}

// Runs after every attempt, so it checks the type first: an overlay of another kind that has
// opened meanwhile stays.
void CloseLoadingOverlay() {
    if (const Ref<OverlayManager> overlays = Nav::Overlay();
        overlays && overlays->CompareActiveContentType("LoadingOverlay"))
        overlays->Close();
}

} // namespace

// The checks run in order and the first problem wins. The text is read on after the colon of the
// notice in InitializeRoutine, hence its lower case and missing full stop.
std::string OrvGm::WhyRefused(const Json& reply) {
    const Json playerId = reply["playerId"];
    if (playerId.IsNull())
        return "it has no \"playerId\"";
    if (!playerId.IsInteger() || !playerId.AsLong())
        return "its \"playerId\", " + Shown(playerId) + ", is not a JSON number, whole and within 64 bits";
    // IsInitialized takes 0 to mean that there is no player yet, so accepting it would leave the
    // handshake looking unfinished.
    if (playerId.AsLong() == 0)
        return "its \"playerId\" is 0";
    // A reply without a test is fine, but a test needs its group: id 7 with no group is refused,
    // while a group without an id passes and is not stored later.
    if (!reply["abTestId"].IsNull()) {
        if (!reply["abTestId"].AsInt())
            return "its \"abTestId\", " + Shown(reply["abTestId"]) + ", is not a whole number within 32 bits";
        if (!reply["abTestGroup"].AsInt())
            return "its \"abTestId\" comes without an \"abTestGroup\" that is a whole number within 32 bits";
    }
    if (!reply["serverTime"].IsNull() && !reply["serverTime"].AsLong())
        return "its \"serverTime\", " + Shown(reply["serverTime"]) + ", is not a whole number within 64 bits";
    if (!GameSettingsOf(reply))
        return reply.Has("gameSettings") ? "its \"gameSettings\" is not the JSON text of an object"
                                         : "it has no \"gameSettings\"";
    return "";
}

void OrvGm::Initialize() {
    Logger.Debug("Initialization is started");
    CoroutineController::StartCoroutine(InitializeRoutine());
}

Routine OrvGm::InitializeRoutine() {
    if (IsInitialized()) {
        Logger.Error("Already initialized!", "InitializeRoutine");
        co_return;
    }
    // The form is built only after this wait, so an id that arrives within the five seconds still
    // goes out with this request; on timeout the handshake goes on regardless.
    if (OrvGameConfig::PlatformId() == OrvGameConfig::PlatformIdIos) {
        const Wait advertisingId =
            WaitUntilWithTimeout(AdvertisingIdWaitSeconds, OrvPlayerData::IsAdvertisingIdReceived);
        co_await advertisingId;
    }

    const Form form = HandshakeForm();
    // Noted now, since the id may arrive while the request is under way; asking after the reply
    // could mark as updated an id that was never sent.
    const bool sendsAdvertisingId = !OrvPlayerData::AdvertisingId().empty();
    for (const auto& [name, value] : form.Fields())
        Logger.Debug(name + ": " + (name == "advertiserId" ? "***" : value));

    const bool isFirstAttempt = !Global<Session>().FailedOnce;
    if (isFirstAttempt) {
        // Both conditions are asked when the delay ends, not now: an attempt that has failed or
        // succeeded by then opens no overlay.
        CoroutineController::DoAfterGivenTime(LoadingOverlayDelaySeconds, [] {
            if (!Global<Session>().FailedOnce && !IsInitialized())
                OpenLoadingOverlay();
        });
    }
    Logger.Debug("Sending INITIALIZATION request");
    const HttpCall call =
        Http::Post(OrvGmTrackerUrl() + "/initialize", form, isFirstAttempt ? FirstTimeoutSeconds : TimeoutSeconds);
    co_await call.Done();
    CloseLoadingOverlay();
    Logger.Debug("Received initialization response.");

    Json reply;
    const bool answered = OrvGmHelper::IsSuccess(call.Response(), reply);
    // Without an answer the refusal stays empty, so a network failure is logged as a failure but
    // not told as a refusal.
    const std::string refusal = answered ? WhyRefused(reply) : std::string();
    if (answered && refusal.empty()) {
        // WhyRefused has already parsed the same settings successfully, so the empty object is
        // only a formal fallback.
        OnInitializationSucceeded(reply, GameSettingsOf(reply).value_or(Json::Object()), sendsAdvertisingId);
    } else {
        // Once a run, as every attempt is refused alike.
        if (!refusal.empty() && !std::exchange(Global<Session>().ToldRefusal, true))
            Log::Notice(
                fmt::format("The backend's handshake reply is refused, and the handshake repeated every {} s: {}.",
                            RetrySeconds, refusal));
        OrvGmHelper::LogFailure(Logger, "Initialization FAILED!\n", call.Response());
        OnInitializationFailed();
    }
}

// The session and the server time are set before the event is raised, because subscribers may read
// them through PlayerId or ServerTimeNow, and DoAfterInitialized called from a handler runs its
// action at once.
void OrvGm::OnInitializationSucceeded(const Json& reply, const Json& gameSettings, bool sentAdvertisingId) {
    Session& session = Global<Session>();
    session.Parameters = reply;
    session.PlayerId = reply["playerId"].AsLong().value_or(0); // WhyRefused has made sure of it.
    const std::optional<int> abTestId = reply["abTestId"].AsInt();
    if (const std::optional<int> abTestGroup = reply["abTestGroup"].AsInt(); abTestId && abTestGroup) {
        OrvPlayerData::SetAbTestId(*abTestId);
        OrvPlayerData::SetAbTestGroup(*abTestGroup);
    }
    if (sentAdvertisingId)
        OrvPlayerData::SetIsAdvertisingIdUpdated(true);
    session.GameSettings = OrvGmGameSettings::FromJson(gameSettings);
    if (const std::optional<std::int64_t> serverTime = reply["serverTime"].AsLong())
        SetServerTime(DateTimeExtensions::FromUnixTimestamp(*serverTime));

    Initialized.Raise(session.Parameters, session.GameSettings);
    Log::Message(fmt::format("Initialization completed! PlayerId: {}", session.PlayerId));
}

void OrvGm::OnInitializationFailed() {
    // From here on attempts use the longer timeout and open no overlay.
    Global<Session>().FailedOnce = true;
    // Initialize starts a fresh routine, so the form is gathered anew and picks up data that has
    // arrived since.
    CoroutineController::DoAfterGivenTime(RetrySeconds, Initialize);
    InitializationFailed.Raise();
}

void OrvGm::SetServerTime(DateTime serverTime) {
    // A device at 12:00:10 and a server at 12:00:00 give +10 s, which ServerTimeNow subtracts from
    // the device's clock. The difference must be stored before the log line, which already reads
    // the corrected time.
    const TimeSpan difference = DateTime::UtcNow() - serverTime;
    Global<Session>().ServerClientTimeDiff = difference;
    Logger.Info(fmt::format("Server Time is set to {}, Time Difference is {}", OrvGmHelper::TextOf(ServerTimeNow()),
                            difference.TotalSeconds()));
}

} // namespace Orvanta
