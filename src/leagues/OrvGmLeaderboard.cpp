#include "leagues/OrvGmLeaderboard.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "backend/rewards/OrvGmRewards.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/CoroutineController.h"
#include "framework/DateTimeExtensions.h"
#include "framework/OrvLog.h"
#include "leagues/LeaderboardMappers.h"
#include "leagues/LeaderboardWire.h"
#include "leagues/OrvLeaderboardController.h"
#include "services/InternetConnectionController.h"

namespace Orvanta {

using namespace Engine;
using LeaderboardWire::JoinIds;

namespace {

const OrvLog Logger{"OrvLeaderboardController", DebugLevels::Debug};

constexpr float ResendSeconds = 5.0f;

Form PlayerForm() {
    return Form().Add("playerId", OrvGm::PlayerId()).Add("gameId", Game::GameConfig::Instance().GameId());
}

HttpCall Post(const std::string& path, Form form, size_t maxReplyBytes = HttpRequest::DefaultMaxReplyBytes) {
    return Http::Send({.Url = OrvGameConfig::OrvReportingServerUrl() + "/leaderboard/" + path,
                       .Body = std::move(form),
                       .TimeoutSeconds = OrvGm::TimeoutSeconds,
                       .MaxReplyBytes = maxReplyBytes});
}

/// Runs `action` when the request has ended, whatever becomes of the routine that waits for it.
void Always(const HttpCall& call, std::function<void(const HttpResponse&)> action) {
    CoroutineController::DoAfterCondition([call] { return call.IsDone(); },
                                          [call, action = std::move(action)] { action(call.Response()); });
}

/// The server has either counted the points or will never accept them. Its status says so, whatever becomes of the
/// body: a reply too long or too slow to be read has been counted all the same.
bool IsSettled(const HttpResponse& response) {
    return response.AnnouncedStatus == HttpResponse::StatusOk ||
           response.AnnouncedStatus == HttpResponse::StatusBadRequest;
}

/// A reply's document, read by whichever of its readers comes first and shared with the others, so that all they take
/// from it is held to the one budget of the reply.
class SharedReply {
public:
    const Json& Of(const HttpResponse& response) {
        if (!_document)
            _document = OrvGmHelper::ParseReply(response.Text).value_or(Json());
        return *_document;
    }

private:
    std::optional<Json> _document;
};

/// Throws a `MappingError` unless the JSON is an array.
template <class Record>
std::vector<Record> RecordsOf(const Json& array) {
    std::optional<std::vector<Record>> records = ReadRecords<Record>(array);
    if (!records)
        throw MappingError("Not an array of records.");
    return std::move(*records);
}

void PushRewards(const Json& reply) {
    if (reply.Has("rewards"))
        OrvGm::Rewards().PushRewardData(reply["rewards"]);
}

OrvGmLeaderboard::Answer<LeaderboardDTO> BoardsOf(const Json& reply) {
    if (!reply.IsObject())
        throw MappingError("Not an object.");
    if (!reply.Has("leaderboards"))
        return std::nullopt;
    // Sent as text, read within what is left of the reply's budget; as the rewards, a bare array is not read.
    const Json text = reply["leaderboards"];
    if (!text.IsString())
        throw MappingError("Its \"leaderboards\" is not JSON text.");
    const auto boards = RecordsOf<LeaderboardDTO>(text.Carried().value_or(Json()));
    for (const LeaderboardDTO& board : boards) {
        const DateTime expiry = DateTimeExtensions::FromUnixTimestamp(board.ExpiresOn);
        Logger.Info(
            fmt::format("Incoming LB id:{}, mode: {}, Expires:{}", board.Id, board.Mode, OrvGmHelper::TextOf(expiry)));
    }
    return boards;
}

OrvGmLeaderboard::Answer<RankingDTO> ReadRankings(const Json& reply) {
    std::vector<RankingDTO> rankings = RecordsOf<RankingDTO>(reply);
    Logger.Info(fmt::format("Getting ranking lists for {} leaderboards.", rankings.size()));
    for (const RankingDTO& ranking : rankings)
        Logger.Info(fmt::format("Leaderboard {}, player count: {}", ranking.LeaderboardId, ranking.Players.size()));
    return rankings;
}

OrvGmLeaderboard::Answer<IncreaseScoreRankingDTO> ReadIncreases(const Json& reply) {
    std::vector<IncreaseScoreRankingDTO> rankings = RecordsOf<IncreaseScoreRankingDTO>(reply);
    std::vector<int> ids;
    for (const IncreaseScoreRankingDTO& ranking : rankings)
        ids.push_back(ranking.LeaderboardId);
    Logger.Info("Increase score response came for " + JoinIds(ids));
    return rankings;
}

/// How one kind of reply is read, and what the log says of it.
template <class Record>
struct ReplyKind {
    OrvGmLeaderboard::Answer<Record> (*Read)(const Json& reply);
    const char* Succeeded;
    const char* Failed;
};

constexpr ReplyKind<LeaderboardDTO> RefreshReply{BoardsOf, "Refresh Leaderboard Data request Succeed",
                                                 "Refresh Leaderboard Data request failed"};
constexpr ReplyKind<RankingDTO> RankingReply{ReadRankings, "Get Ranking List request succeed",
                                             "Get Ranking List request failed."};
constexpr ReplyKind<IncreaseScoreRankingDTO> IncreaseReply{ReadIncreases, "Increase Score request succeeded",
                                                           "IncreaseScore response is invalid"};

/// Waits for the request, if one was sent, and hands its records or no answer to `callback`; `reply` is shared with
/// the reply's other readers.
template <class Record>
Routine Deliver(std::optional<HttpCall> call, ReplyKind<Record> kind, OrvGmLeaderboard::Callback<Record> callback,
                std::shared_ptr<SharedReply> reply = std::make_shared<SharedReply>()) {
    if (call)
        co_await call->Done();

    bool delivered = false;
    if (call && call->Response().IsOk()) {
        // A ranking list may be many megabytes: it is copied into a line only when lines are written.
        const auto details = [&call] { return "\nResponse Code: 200\nResult: " + call->Response().Text; };
        Logger.Debug([&] { return kind.Succeeded + details(); });
        Log::Catching([&] {
            try {
                callback(kind.Read(reply->Of(call->Response())));
                delivered = true;
            } catch (const MappingError&) {
                Logger.Error([&] { return kind.Failed + details(); });
            }
        });
    }
    if (!delivered)
        callback(std::nullopt);
}

} // namespace

OrvGmLeaderboard::OrvGmLeaderboard() {
    _unsent.Load();
    OrvGm::DoAfterInitialized([this](const Json& parameters, const OrvGmGameSettings&) { Initialize(parameters); });
}

void OrvGmLeaderboard::Initialize(const Json& parameters) {
    if (!Game::GameConfig::Instance().LeaderboardEnabled)
        return;
    // The handshake's rewards are the rewards module's, which reads them after this: read twice, those that cannot be
    // paid would be told twice.
    try {
        const Answer<LeaderboardDTO> boards = BoardsOf(parameters);
        if (boards)
            NoteEnds(*boards);
        if (const Ref<OrvLeaderboardController> controller = OrvLeaderboardController::Instance(); boards && controller)
            controller->SetLeaderboardCollection(*boards);
    } catch (const MappingError& error) {
        Logger.Error(std::string("The handshake's leaderboards cannot be read. ") + error.what());
    }
    CoroutineController::StartCoroutine(EmptyNonSentRequests());
}

Routine OrvGmLeaderboard::RefreshLeaderboardData(Callback<LeaderboardDTO> onRefresh, const std::vector<int>& ids) {
    std::optional<HttpCall> call;
    auto reply = std::make_shared<SharedReply>();
    if (OrvGm::IsInitialized()) {
        Logger.Info("Sending RefreshLeaderboardData request for " + JoinIds(ids));
        call = Post("refreshLeaderboardData", PlayerForm()
                                                  .Add("countryCode", Game::PlayerData::Instance().PlayerRegion())
                                                  .Add("lbPlayerData", LeaderboardWire::OwnPlayerData())
                                                  .AddUnlessEmpty("leaderboards", JoinIds(ids)));
        Always(*call, [reply](const HttpResponse& response) {
            if (response.IsOk())
                PushRewards(reply->Of(response));
        });
    }
    const auto noted = [this, onRefresh = std::move(onRefresh)](const Answer<LeaderboardDTO>& boards) {
        if (boards)
            NoteEnds(*boards);
        onRefresh(boards);
    };
    return Deliver(call, RefreshReply, Callback<LeaderboardDTO>(noted), std::move(reply));
}

Routine OrvGmLeaderboard::GetRankingList(Callback<RankingDTO> onDataLoad, const std::vector<int>& ids) {
    std::optional<HttpCall> call;
    if (OrvGm::IsInitialized()) {
        Logger.Info("Sending GetRankingList request for " + JoinIds(ids));
        call = Post("getRankingList", PlayerForm().Add("leaderboards", JoinIds(ids)), MaxRankingReplyBytes);
    }
    return Deliver(call, RankingReply, std::move(onDataLoad));
}

std::uint64_t OrvGmLeaderboard::KeepIncrease(int deltaScore, const std::vector<int>& ids) {
    return _unsent.Keep(OrvGm::PlayerId(), deltaScore, ids);
}

Routine OrvGmLeaderboard::IncreaseScore(Callback<IncreaseScoreRankingDTO> onRankChange, std::uint64_t kept,
                                        const std::vector<int>& ids) {
    std::optional<HttpCall> call;
    std::optional<UnsentIncreases::Increase> increase = _unsent.Find(kept);
    if (increase && OrvGm::IsInitialized() && InternetConnectionController::HasConnection()) {
        increase->Ids = ids;
        _unsent.SetIds(kept, ids);
        call = PostIncrease(*increase);
    } else {
        _unsent.Drop(kept);
    }
    return Deliver(call, IncreaseReply, std::move(onRankChange));
}

HttpCall OrvGmLeaderboard::PostIncrease(const UnsentIncreases::Increase& increase) {
    const std::uint64_t kept = increase.Number;
    _unsent.SetPosting(kept, true);
    Logger.Info("Sending IncreaseScore request for " + JoinIds(increase.Ids));
    HttpCall call = Post("increaseScore",
                         PlayerForm()
                             .Add("leaderboards", JoinIds(increase.Ids))
                             .Add("playerData", LeaderboardWire::OwnPlayerData())
                             .Add("deltaScore", increase.Delta)
                             .Add("increaseId", increase.Id),
                         MaxRankingReplyBytes);
    Always(call, [this, kept](const HttpResponse& response) {
        Logger.Debug("Should Resend webRequest: " + Text::FromBool(!IsSettled(response)));
        if (IsSettled(response))
            _unsent.Drop(kept);
        else
            _unsent.SetPosting(kept, false);
    });
    return call;
}

Routine OrvGmLeaderboard::EmptyNonSentRequests() {
    while (true) {
        // Never two at a time: the same points would count twice.
        if (!_isResending)
            ResendOldestIncrease();
        co_await Seconds(ResendSeconds);
    }
}

void OrvGmLeaderboard::NoteEnds(const std::vector<LeaderboardDTO>& boards) {
    for (const LeaderboardDTO& board : boards)
        _boardEnds[board.Id] = DateTimeExtensions::FromUnixTimestamp(board.ExpiresOn);
}

bool OrvGmLeaderboard::IsRunning(int id) const {
    const auto end = _boardEnds.find(id);
    return end != _boardEnds.end() && OrvGm::ServerTimeNow() < end->second;
}

void OrvGmLeaderboard::ResendOldestIncrease() {
    // Until the player's boards are known, it cannot be told whether they still run.
    if (_boardEnds.empty())
        return;
    while (true) {
        const std::optional<UnsentIncreases::Increase> increase = _unsent.NextNotPosting();
        if (!increase)
            return;
        std::vector<int> running;
        std::ranges::copy_if(increase->Ids, std::back_inserter(running), [this](int id) { return IsRunning(id); });
        if (running.empty() || increase->PlayerId != OrvGm::PlayerId()) {
            Log::Notice(
                fmt::format("{} league points were never settled by the server, and are dropped: {}.", increase->Delta,
                            running.empty() ? "their boards have ended" : "they were won under another player's id"));
            _unsent.Drop(increase->Number);
            continue;
        }
        UnsentIncreases::Increase resent = *increase;
        resent.Ids = running;
        _unsent.SetIds(resent.Number, running);
        _isResending = true;
        Always(PostIncrease(resent), [this](const HttpResponse&) { _isResending = false; });
        return;
    }
}

} // namespace Orvanta
