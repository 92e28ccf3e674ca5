/*
 * Checks batches of downloads against a scripted server: waiting for a network, retries, decoding
 * by content type and falling back on cached bundles. The fixture's subscriptions record the
 * finished files and count the lost connections, and the tests run the game until the files
 * arrive.
 */
#include "backend/download/OrvDownloadManager.h"

#include "engine/render/Texture.h"
#include "support/BackendTest.h"
#include "support/Held.h"
#include "support/TestProfile.h"

using namespace Engine;
using namespace Orvanta;

namespace {

class DownloadManagerTest : public BackendTest {
protected:
    DownloadManagerTest() {
        // Counts the tries after the first, so a file that keeps failing is requested 1 + 2 = 3
        // times.
        _manager.MaxTryCount = 2;
        _manager.ConnectionLost.Subscribe([this] { ++_givenUp; });
        _manager.AllDownloadsAreCompleted.Subscribe([this](const OrvDownloadManager::Files& files) { _files = files; });
    }

    OrvDownloadManager::Request File(const std::string& path, int size = 100) const {
        return std::make_shared<OrvDownloadRequest>(OrvDownloadRequest{.Uri = _server.Url() + path, .FileSize = size});
    }

    OrvDownloadManager& _manager = Scene::Create("Downloads").Add<OrvDownloadManager>();
    std::optional<OrvDownloadManager::Files> _files;
    int _givenUp = 0;
};

TEST_F(DownloadManagerTest, ABatchWaitsForTheNetworkDecodesByTypeAndGivesUpOnWhatFails) {
    const TestProfile scratch;
    Bitmap(3, 2).SavePng(scratch.Folder() / "a.png");
    _server.On("/text", Reply::Ok("{}"));
    _server.On("/picture", Reply{.Body = scratch.ReadFile("a.png"), .ContentType = "image/png"});
    _server.On("/page", Reply{.Body = "<p>", .ContentType = "text/html"});
    const std::vector files = {File("/text"), File("/missing"), File("/picture"), File("/page")};

    _network.Value = NetworkReachability::NotReachable;
    EXPECT_TRUE(_manager.DownloadFiles(files));
    // A second batch is refused while the first is under way, even an empty one.
    EXPECT_FALSE(_manager.DownloadFiles({}));
    RunSeconds(3);
    // Sums the declared sizes, 4 x 100, before anything has been received.
    EXPECT_EQ(_manager.GetTotalDownloadSize(), 400);
    _network.Value = NetworkReachability::ViaLocalAreaNetwork;
    ASSERT_TRUE(RunUntil([this] { return _files.has_value(); }));

    const OrvDownloadManager::Files& done = Held(_files);
    // Only the text and the picture come through; the missing file and the HTML page have no
    // entry.
    EXPECT_EQ(done.size(), 2u);
    EXPECT_EQ(std::get<OrvDownloadedText>(done.at(files[0])).Text, "{}");
    EXPECT_EQ(std::get<OrvDownloadedTexture2D>(done.at(files[2])).Texture2D->Width(), 3);
    EXPECT_EQ(RequestCount("/missing"), 3);
    EXPECT_EQ(_givenUp, 1);
    // Declared sizes again, for the two files that arrived: 2 x 100.
    EXPECT_EQ(_manager.GetDownloadedFileSize(), 200);

    EXPECT_TRUE(_manager.DownloadFiles({}));
    // An empty batch completes at once, without running the game, and replaces the earlier result.
    EXPECT_TRUE(Held(_files).empty());
}

TEST_F(DownloadManagerTest, ACachedBundleStandsInForAFailedTransfer) {
    // The first round gets the bundle and the second a 500, so the second can succeed only from
    // the cache.
    _server.On("/bundle", {Reply{.Body = "packed", .ContentType = "application/octet-stream"}, Reply::Failure(500)});
    const auto bundle = File("/bundle", OrvDownloadRequest::UnknownSize);
    for (int round = 0; round < 2; ++round) {
        // Cleared, or the second round would pass on the first one's result.
        _files.reset();
        _manager.DownloadFiles({bundle});
        // With an unknown size there is no share to compute, and -1 says so.
        EXPECT_EQ(_manager.GetTotalDownloadProgress(), -1);
        ASSERT_TRUE(RunUntil([this] { return _files.has_value(); }));
        EXPECT_EQ(std::get<OrvDownloadedAssetBundle>(Held(_files).at(bundle)).Bytes, "packed");
    }
    EXPECT_TRUE(OrvDownloadManager::AlreadyDownloaded(*bundle));
    // The same address with another version does not count as downloaded.
    EXPECT_FALSE(OrvDownloadManager::AlreadyDownloaded({.Uri = bundle->Uri, .Version = 1}));
}

} // namespace
