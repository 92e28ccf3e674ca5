#pragma once

#include "backend/download/OrvDownloadRequest.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>
#include <optional>

namespace Orvanta {

/// Downloads files one after another, waiting for the network, giving up on a stalled transfer and retrying a bounded
/// number of times. Part of the framework; this game has no use for it.
class OrvDownloadManager : public Engine::Component {
public:
    using Request = std::shared_ptr<const OrvDownloadRequest>;
    using Files = std::map<Request, OrvDownloadedFile>;

    /// No file when the download failed, was silenced or is of an unknown type.
    Engine::Event<const Request&, const std::optional<OrvDownloadedFile>&> DownloadCompleted;
    Engine::Event<const Files&> AllDownloadsAreCompleted;
    Engine::Event<> ConnectionLost; ///< A file has been given up.

    float TimeoutDuration = 10.0f; ///< Seconds in which a transfer must get on.
    int MaxTryCount = 3;           ///< Attempts after the first.

    /// Starts a batch; false while another is running.
    bool DownloadFiles(const std::vector<Request>& requestedFiles);

    /// Adds a file to the queue, unless it is in it.
    void DownloadFile(const Request& request);

    /// Starts the current file again, after the object was switched off, say.
    void ContinueDownloadAndCache();

    /// The cache holds the address in the request's version.
    static bool AlreadyDownloaded(const OrvDownloadRequest& request);

    const Request& CurrentDownloadRequest() const { return _currentRequest; }
    float CurrentProgress() const { return _currentProgress; }

    /// Bytes of the files still queued; -1 when any size is unknown. The other two are -1 likewise.
    std::int64_t GetTotalDownloadSize() const;
    std::int64_t GetDownloadedFileSize() const;
    float GetTotalDownloadProgress() const;

private:
    Engine::Routine DownloadAndCache();

    /// Follows a transfer to its end, which it brings about if the transfer stalls.
    Engine::Routine Watch(Engine::HttpCall call);

    void SetProgress(float progress);
    void Complete(const std::optional<Engine::HttpResponse>& response);
    void RespondDownloadRequest();

    std::deque<Request> _downloadQueue; ///< The current request stays at its head.
    Files _downloadedFiles;
    bool _isBatchRunning = false;
    Engine::RoutineId _worker = Engine::RoutineId::None;
    Request _currentRequest;
    float _currentProgress = 0.0f;
};

} // namespace Orvanta
