/*
 * Downloads queued files one at a time and hands them out as text, texture or asset bundle.
 * `DownloadFiles` starts a batch and `DownloadFile` adds a single file; both feed one queue, which
 * one worker routine empties. For each file the worker waits for the network, lets `Watch` follow
 * the transfer, and passes the outcome to `Complete`, which takes the file off the queue and
 * raises the events. A file stays at the front of the queue while it is loading, so an empty queue
 * means that nothing is in progress.
 */
#include "backend/download/OrvDownloadManager.h"

#include "backend/OrvCache.h"
#include "engine/core/Math.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/Text.h"
#include "engine/device/Network.h"
#include "engine/net/Url.h"
#include "engine/render/Texture.h"
#include "framework/OrvLog.h"

#include <ranges>

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"OrvDownloadManager", DebugLevels::Error};

constexpr const char* CacheFolderName = "Downloads";
constexpr const char* BundleType = "application/octet-stream";

constexpr float WatchSeconds = 0.1f;
constexpr float UnreachableSeconds = 1.0f;

// Shares of a file.
constexpr float NoProgress = 0.001f;
constexpr float LeastGain = 0.02f;

// The version is part of the name, so a bundle cached under an older version is not found for a
// newer one. A hash of 0x1f with version 3 gives "000000000000001f-3".
std::string CacheName(const OrvDownloadRequest& request) {
    return fmt::format("{:016x}-{}", std::hash<std::string>()(request.Uri), request.Version);
}

/// Without parameters such as the character set.
std::string MediaType(const HttpResponse& response) {
    // The comparisons with fixed types need this form: "Application/JSON; charset=utf-8" becomes
    // "application/json".
    return Text::ToLowerAscii(Text::Trim(Text::Split(response.ContentType, ';').front()));
}

// Each picture overwrites the same file, so it has to be loaded before the next one is written. A
// picture that cannot be read is logged and gives none.
std::optional<OrvDownloadedFile> DecodePng(const std::string& bytes) {
    try {
        // Pictures are only read from files.
        const std::filesystem::path file = OrvCache::WriteFile(CacheFolderName, "latest.png", bytes).value_or("");
        return OrvDownloadedTexture2D{std::make_shared<Texture>(Bitmap::LoadPng(file))};
    } catch (const std::runtime_error& failure) {
        Logger.Error(std::string("----->") + failure.what());
        return std::nullopt;
    }
}

std::optional<OrvDownloadedFile> GetDownloadedFile(const HttpResponse& response) {
    const std::string type = MediaType(response);
    if (type == "application/json")
        return OrvDownloadedText{response.Text};
    if (type == "image/png")
        return DecodePng(response.Text);
    if (type == BundleType)
        return OrvDownloadedAssetBundle{response.Text};
    Logger.Error("UNKNOWN_FILE_TYPE");
    return std::nullopt;
}

/// The reply if it is a good one, else what the cache has for the request.
std::optional<HttpResponse> ReplyOrCached(const OrvDownloadRequest& request, const HttpResponse& response) {
    if (response.Error.empty()) {
        // Only bundles are cached, which is why a reply rebuilt from the cache below can be given
        // the bundle type without having stored it.
        if (MediaType(response) == BundleType)
            OrvCache::WriteFile(CacheFolderName, CacheName(request), response.Text);
        return response;
    }
    if (std::optional<std::string> cached =
            OrvCache::ReadFile(CacheFolderName, CacheName(request), HttpRequest::DefaultMaxReplyBytes))
        return HttpResponse{.Status = HttpResponse::StatusOk, .Text = std::move(*cached), .ContentType = BundleType};
    return std::nullopt;
}

// One file of unknown size makes the whole sum unknown. Callers test for that with `< 0`, so
// `UnknownSize` has to stay negative.
template <class Requests>
std::int64_t TotalSize(const Requests& requests) {
    std::int64_t total = 0;
    for (const OrvDownloadManager::Request& request : requests) {
        if (request->FileSize == OrvDownloadRequest::UnknownSize)
            return OrvDownloadRequest::UnknownSize;
        total += request->FileSize;
    }
    return total;
}

} // namespace

bool OrvDownloadManager::DownloadFiles(const std::vector<Request>& requestedFiles) {
    Logger.Debug(fmt::format("{} files will be downloaded", requestedFiles.size()));
    // A refused batch changes nothing: the files and the flag of the one in progress are left
    // alone.
    if (!_downloadQueue.empty()) {
        Logger.Warning("Download system is LOCKED!", "DownloadFiles");
        return false;
    }
    _downloadedFiles.clear();
    // Set before the files are queued, because `Complete` keeps files and sends the closing
    // response only while it is true.
    _isBatchRunning = true;
    for (const Request& request : requestedFiles)
        DownloadFile(request);
    if (requestedFiles.empty()) {
        Logger.Debug("All files are already downloaded. No need to download anything.");
        // With no files no worker would run to send the response, so it goes out here, before the
        // function returns.
        RespondDownloadRequest();
    }
    return true;
}

void OrvDownloadManager::DownloadFile(const Request& request) {
    if (std::ranges::find(_downloadQueue, request) != _downloadQueue.end()) {
        Logger.Debug("File is already in queue: " + Url::Path(request->Uri), "DownloadFile");
        return;
    }
    _downloadQueue.push_back(request);
    Logger.Debug("File is added to queue: " + Url::Path(request->Uri), "DownloadFile");
    // A length of 1 means that the queue was empty before, so no worker is busy with a file. Later
    // files are picked up by the worker's loop.
    if (_downloadQueue.size() == 1)
        ContinueDownloadAndCache();
}

void OrvDownloadManager::ContinueDownloadAndCache() {
    StopRoutine(_worker);
    _worker = StartRoutine(DownloadAndCache());
}

// True only for bundles, since nothing else is stored under this name. The worker does not ask: it
// turns to the cache only after a failed transfer.
bool OrvDownloadManager::AlreadyDownloaded(const OrvDownloadRequest& request) {
    return OrvCache::DoesFileExist(CacheFolderName, CacheName(request));
}

Routine OrvDownloadManager::DownloadAndCache() {
    // Whoever is queueing files gets to finish first.
    co_await NextFrame();
    while (!_downloadQueue.empty()) {
        _currentRequest = _downloadQueue.front();
        _currentProgress = 0.0f;
        std::optional<HttpResponse> response;
        // One attempt and up to `MaxTryCount` more. Waiting for the network uses up none of them,
        // and a cached bundle ends the loop after the first failure.
        for (int tries = 0; !response && tries <= MaxTryCount; ++tries) {
            while (Service<Network>().Reachability() == NetworkReachability::NotReachable) {
                Logger.Debug("Internet is NOT reachable!", "DownloadAndCache");
                co_await Seconds(UnreachableSeconds);
            }
            Logger.Debug("Downloading File: " + _currentRequest->Uri);
            const HttpCall call = Http::Get(_currentRequest->Uri);
            co_await Watch(call);
            response = ReplyOrCached(*_currentRequest, call.Response());
        }
        Complete(response);
        // If a listener has queued a file, and so started another worker, this one ends here.
        co_await NextFrame();
    }
}

Routine OrvDownloadManager::Watch(HttpCall call) {
    Stopwatch window;
    window.Start();
    float firstProgress = 0.0f;
    while (!call.IsDone()) {
        SetProgress(call.Progress());
        // Progress is judged once per window. If the first window ends at 0.0005, that is still no
        // start; if the next ends at 0.10, this becomes the mark. A window ending at 0.11 has then
        // gained 0.01, less than 0.02, and the transfer is aborted; at 0.13 it would go on.
        if (window.ElapsedSeconds() > TimeoutDuration) {
            // A transfer is judged once it has begun, by its gain since the first window that saw any.
            if (firstProgress < NoProgress) {
                firstProgress = _currentProgress;
            } else if (_currentProgress - firstProgress < LeastGain) {
                Logger.Warning("TimeOut");
                call.Abort();
                co_return;
            }
            window.Restart();
        }
        co_await RealSeconds(WatchSeconds);
    }
    SetProgress(1.0f);
}

void OrvDownloadManager::SetProgress(float progress) {
    _currentProgress = progress;
    if (_currentRequest->DownloadProgressCallback)
        _currentRequest->DownloadProgressCallback(progress);
}

void OrvDownloadManager::Complete(const std::optional<HttpResponse>& response) {
    // Cleared before the file joins `_downloadedFiles`, so that `GetDownloadedFileSize` does not
    // count it both as current and as completed.
    const Request request = std::exchange(_currentRequest, nullptr);
    // A silenced request is not decoded, but its completion is still announced, without a file.
    // The same holds for a reply of an unknown type.
    const std::optional<OrvDownloadedFile> file =
        response && !request->IsSilenced ? GetDownloadedFile(*response) : std::nullopt;
    if (file && _isBatchRunning)
        _downloadedFiles.emplace(request, *file);
    // Taken off before the events, so that a listener sees the queue without this file and can
    // queue more.
    _downloadQueue.pop_front();

    if (response) {
        Logger.Debug("Download Completed. File: " + Url::Path(request->Uri), "DownloadAndCache");
    } else {
        Logger.Error("Error while downloading: " + request->Uri);
        ConnectionLost.Raise();
    }
    DownloadCompleted.Raise(request, file);
    // Checked after the listeners have run: a file that one of them has queued joins the batch and
    // puts off the response. Failed files do not hold it back; they are just missing from the
    // result.
    if (_isBatchRunning && _downloadQueue.empty())
        RespondDownloadRequest();
}

void OrvDownloadManager::RespondDownloadRequest() {
    // Cleared before the event, or a batch started by a listener would lose its own flag.
    _isBatchRunning = false;
    Logger.Debug(fmt::format("Response is sent. Downloaded File Count: {}", _downloadedFiles.size()));
    // A copy, since a listener may start the next batch.
    AllDownloadsAreCompleted.Raise(Files(_downloadedFiles));
}

std::int64_t OrvDownloadManager::GetTotalDownloadSize() const {
    return TotalSize(_downloadQueue);
}

std::int64_t OrvDownloadManager::GetDownloadedFileSize() const {
    const std::int64_t completed = TotalSize(std::views::keys(_downloadedFiles));
    const int currentSize = _currentRequest ? _currentRequest->FileSize : 0;
    if (completed < 0 || currentSize < 0)
        return OrvDownloadRequest::UnknownSize;
    // With 300 completed and a current file of 200 at 0.5, this gives 400.
    return completed + Math::RoundToInt(_currentProgress * static_cast<float>(currentSize));
}

float OrvDownloadManager::GetTotalDownloadProgress() const {
    const std::int64_t downloaded = GetDownloadedFileSize();
    const std::int64_t total = GetTotalDownloadSize();
    // -1 tells the caller that no share can be given, because a size is unknown or the queued
    // sizes add up to 0.
    return downloaded < 0 || total <= 0 ? -1.0f : static_cast<float>(downloaded) / static_cast<float>(total);
}

} // namespace Orvanta
