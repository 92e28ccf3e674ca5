/*
 * Writes a short clip with the encoder and reads it back through the decoder and the player, so
 * the three are checked against each other. Pictures are told apart by the colour in their middle,
 * red in the first half and blue in the second, which survives lossy coding. The decoder and the
 * encoder work on files directly, while the player runs on the engine's clock and shows its
 * pictures in a texture. Files that are odd, missing or not a video have to be refused with a
 * reason.
 */
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoEncoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/Oddities.h"
#include "support/ScriptedServer.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <sstream>

using namespace Engine;

namespace {

// Alpha is in the top byte, then red, green and blue.
constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Blue = 0xFF0000FF;

/// Ten pictures at 10 a second: five red, then five blue, each with a white corner of its own so that none repeats
/// the one before (a repeated picture may be coded as none at all).
void WriteClip(const std::filesystem::path& file) {
    // Ten pictures at ten a second last exactly one second, which the times in the player's tests
    // rely on.
    VideoEncoder::Write(file, 48, 24, 10, 10, [](int index, Bitmap& picture) {
        std::ranges::fill(picture.Pixels, index < 5 ? Red : Blue);
        // The white square is 4 by 4 and moves 4 to the right with each picture. The last one
        // starts at 36 of 48, and all stay in the top rows, clear of the middle that IsNear looks
        // at.
        for (int y = 0; y < 4; ++y)
            std::fill_n(picture.Pixels.begin() + y * picture.Width + index * 4, 4, 0xFFFFFFFFu);
    });
}

std::filesystem::path WriteClip(const TemporaryFolder& folder) {
    const std::filesystem::path file = folder.Path() / "clip.mp4";
    WriteClip(file);
    return file;
}

std::string Content(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// Whether the middle of the picture is near that colour, as lossy coding leaves it.
bool IsNear(const Bitmap& picture, std::uint32_t color) {
    const std::uint32_t pixel = picture.At(picture.Width / 2, picture.Height / 2);
    const auto channel = [](std::uint32_t word, int shift) { return static_cast<int>((word >> shift) & 0xFF); };
    // Each of the four channels may be off by up to 40, far less than the 255 between red and
    // blue.
    for (const int shift : {0, 8, 16, 24}) {
        if (std::abs(channel(pixel, shift) - channel(color, shift)) > 40)
            return false;
    }
    return true;
}

TEST(VideoDecoderTest, ReadsBackEveryPictureOfAWrittenVideoScaledAndFromTheStartAgainAfterARewind) {
    const TemporaryFolder folder;
    VideoDecoder decoder;
    ASSERT_EQ(decoder.Open(WriteClip(folder)), "");
    EXPECT_NEAR(decoder.FrameDuration(), 0.1, 1e-6);

    // Neither the size nor the shape of the clip, so the decoder has to scale to the bitmap it is
    // handed.
    Bitmap picture(16, 12);
    std::vector<bool> red;
    while (decoder.NextFrame(picture))
        red.push_back(IsNear(picture, Red));
    EXPECT_THAT(red, testing::ElementsAre(true, true, true, true, true, false, false, false, false, false));
    // The call that found no more pictures left the last one in place.
    EXPECT_TRUE(IsNear(picture, Blue));

    decoder.Rewind();
    ASSERT_TRUE(decoder.NextFrame(picture));
    EXPECT_TRUE(IsNear(picture, Red));
}

TEST(VideoDecoderTest, SaysWhyAFileCannotBePlayed) {
    const TemporaryFolder folder;
    const std::filesystem::path notVideo = folder.Path() / "notes.mp4";
    std::ofstream(notVideo) << "first video";
    VideoDecoder decoder;
    // Open returns its reason as text, and an empty string means that it worked. The reason names
    // the file.
    EXPECT_THAT(decoder.Open(folder.Path() / "missing.mp4"), testing::HasSubstr("missing.mp4"));
    EXPECT_THAT(decoder.Open(notVideo), testing::HasSubstr("notes.mp4"));
    EXPECT_FALSE(decoder.IsOpen());
    Bitmap picture(4, 4);
    // Asking a decoder with nothing open gives no picture, the same answer as at the end of a
    // video.
    EXPECT_FALSE(decoder.NextFrame(picture));
}

TEST(VideoDecoderTest, PlaysOnlyARegularFileAndOpensNothingThatItNames) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path clip = WriteClip(folder);
    ScriptedServer server;
    // A real clip with the right type, so that a refusal cannot be put down to what the server
    // would have sent.
    server.On("/clip.mp4", ScriptedServer::Reply{.Body = Content(clip), .ContentType = "video/mp4"});

    Oddities::Fifo.Make(folder.Path() / "fifo.mp4", clip);
    Oddities::Link.Make(folder.Path() / "link.mp4", clip);
    Oddities::Folder.Make(folder.Path() / "folder.mp4", clip);
    // A playlist in a form that FFmpeg can read. It names a clip that is there and playable, so
    // following it would succeed.
    std::ofstream(folder.Path() / "list.mp4") << "ffconcat version 1.0\nfile 'clip.mp4'\n";
    const std::vector<std::pair<std::string, std::string>> sources = {
        {folder.Path() / "fifo.mp4", "it is a fifo"},     {folder.Path() / "link.mp4", "it is a link"},
        {folder.Path() / "folder.mp4", "it is a folder"}, {server.Url() + "/clip.mp4", "clip.mp4"},
        {folder.Path() / "list.mp4", "list.mp4"},
    };
    VideoDecoder decoder;
    for (const auto& [source, reason] : sources) {
        EXPECT_THAT(decoder.Open(source), testing::HasSubstr(reason)) << source;
        EXPECT_FALSE(decoder.IsOpen()) << source;
    }
    // The address has to be refused before any request is made, not after a failed one.
    EXPECT_TRUE(server.Requests("/clip.mp4").empty());
    // The same decoder opens the clip after all the refusals, so none of them leaves it unusable.
    EXPECT_EQ(decoder.Open(clip), "");
}

// A video is written apart and put in place of whatever stood at its name: what a link or a second name there led to
// stays as it was, a fifo never holds the writing up, and a folder makes it fail without leaving a draft.
TEST(VideoEncoderTest, PutsAVideoInPlaceOfWhatStoodAtItsNameNeverWritingThroughIt) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path outside = folder.Path() / "outside";
    const fs::path video = folder.Path() / "promo.mp4";
    for (const Oddity& shape : {Oddities::Link, Oddities::SecondName, Oddities::Fifo}) {
        // Written afresh for each shape, before the shape is made to lead to it.
        std::ofstream(outside) << "outside";
        shape.Make(video, outside);
        WriteClip(video);
        // Compared inside the check, so a failure prints the name of the shape and not the bytes
        // of a video.
        EXPECT_TRUE(Content(outside) == "outside") << shape.Name << " was written through";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(video))) << shape.Name;
        // A second name shares its file with the target and would count two. One shows that the
        // video is a file of its own.
        EXPECT_EQ(fs::hard_link_count(video), 1u) << shape.Name;
        VideoDecoder decoder;
        EXPECT_EQ(decoder.Open(video), "") << shape.Name;
        fs::remove(video);
    }

    Oddities::Folder.Make(video, outside);
    EXPECT_THROW(WriteClip(video), std::runtime_error);
    EXPECT_EQ(Content(video / "inner"), "kept");
    // The target and the folder at the video's name are the two entries.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2) << "a draft stayed";
}

class VideoPlayerTest : public EngineTest {
protected:
    // The base class is built first, so there is a scene to create the object in. The player
    // belongs to that scene and the fixture just refers to it. The members below are ready before
    // this body runs, so the target can be handed over here.
    VideoPlayerTest() : Player(Scene::Create("Video").Add<VideoPlayer>()) {
        Player.Prepared.Subscribe([this](VideoPlayer&) { ++_prepared; });
        Player.ErrorReceived.Subscribe([this](VideoPlayer&, const std::string& reason) { _errors.push_back(reason); });
        Player.SetTargetTexture(Target);
    }

    std::shared_ptr<Texture> Target = std::make_shared<Texture>(8, 6);
    VideoPlayer& Player;
    TemporaryFolder Folder;
    int _prepared = 0;
    std::vector<std::string> _errors;
};

TEST_F(VideoPlayerTest, ShowsTheFirstPictureWhenPreparedAndLoopsOnTheRealClock) {
    Player.Source = WriteClip(Folder);
    Player.Prepare();
    // Checked without running a frame, so preparing has finished, and the first picture is shown,
    // by the time the call returns.
    EXPECT_EQ(_prepared, 1);
    EXPECT_TRUE(_errors.empty());
    EXPECT_TRUE(IsNear(Target->Pixels(), Red));

    Player.Play();
    // Inside the sixth picture, which is shown from 0.5 to 0.6 seconds and is the first blue one.
    RunSeconds(0.55);
    EXPECT_TRUE(IsNear(Target->Pixels(), Blue));
    RunSeconds(0.5); // past the last picture, so back at the start
    // 1.05 seconds in all, which is 0.05 into the second round.
    EXPECT_TRUE(IsNear(Target->Pixels(), Red));
    EXPECT_TRUE(Player.IsPlaying());

    const int version = Target->Version();
    Player.Stop();
    RunSeconds(0.5);
    EXPECT_EQ(Target->Version(), version + 1); // the first picture again, and then nothing
    EXPECT_TRUE(IsNear(Target->Pixels(), Red));
}

TEST_F(VideoPlayerTest, StopsAtTheEndUnlessLooping) {
    Player.Source = WriteClip(Folder);
    Player.IsLooping = false;
    // Played without preparing first, so playing has to prepare the video itself.
    Player.Play();
    RunSeconds(1.5);
    EXPECT_FALSE(Player.IsPlaying());
    // The last picture stays on the texture when the video ends.
    EXPECT_TRUE(IsNear(Target->Pixels(), Blue));
}

TEST_F(VideoPlayerTest, ReportsAnUnplayableFileAndDoesNotPlay) {
    Player.Source = Folder.Path() / "gone.mp4";
    Player.Play();
    EXPECT_EQ(_prepared, 0);
    // One failure gives one error. The check stops the test if it fails, as the rest would say
    // little.
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_FALSE(Player.IsPlaying());
    EXPECT_FALSE(Player.IsPrepared());
}

} // namespace
