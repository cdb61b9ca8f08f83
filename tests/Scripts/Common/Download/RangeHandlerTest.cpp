/*
 * Tests the ranged download handler in detail: the Range header it sets, progress and speed, the
 * start event, failures to open or write, the 416 answer and the limit on disk room. Most tests
 * send a request to a loopback server and step engine frames until it ends, while a few call the
 * handler directly without sending. The order matters throughout: the handler reads the existing
 * file when it is built, so local content is written first, and faults are injected before the
 * request is sent.
 */
#include "DownloadTestSupport.h"

#include "Scripts/Common/Download/DownloadTexts.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/support/Faults.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <cstring>
#include <system_error>

using namespace std::chrono_literals;
using downloadtest::PatternBody;
using downloadtest::RangeDownload;
using downloadtest::ReadFile;
using downloadtest::WriteFile;
using testsupport::Fault;

namespace {

constexpr size_t kBodySize = 200 * 1024;
constexpr const char* kPath = "/patch.zip";

class RangeHandlerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.Serve(kPath, body);
    }

    // Needs at least one request on record, since back() on an empty list is undefined.
    std::string LastRange() const { return server.Requests().back().headers.Get("Range"); }

    const std::string body = PatternBody(kBodySize);
    testsupport::TempDir dir;
    testsupport::LoopbackServer server;
    const std::filesystem::path target = dir / "patch.zip";
};

// 200 KiB in 16 KiB chunks makes 13 chunks with about 10 ms between them, so the transfer spans
// several frames and its intermediate states can be observed.
Fault Slow() {
    Fault fault;
    fault.slowChunk = 16 * 1024;
    fault.slowDelay = 10ms;
    return fault;
}

} // namespace

TEST_F(RangeHandlerTest, FreshDownloadAsksFromZeroAndProgressRunsToOne) {
    server.InjectFault(kPath, Slow());
    RangeDownload download(server.Url(kPath), target, 5);
    EXPECT_EQ(download.request->GetRequestHeader("Range"), "bytes=0-");
    std::vector<float> progress;
    int starts = 0;
    // Progress is recorded at the event and again on each frame, so the order check below covers
    // the moment the length becomes known too.
    download.handler->StartDownloadEvent.Add([&] {
        ++starts;
        progress.push_back(download.handler->DownloadProgress());
    });
    download.request->Send();
    ASSERT_TRUE(downloadtest::RunFramesUntil([&] {
        progress.push_back(download.handler->DownloadProgress());
        return download.request->IsDone();
    }));

    EXPECT_EQ(download.request->GetResult(), web::Result::Success) << download.request->GetError();
    EXPECT_EQ(LastRange(), "bytes=0-");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(download.handler->FileSize(), static_cast<int64_t>(kBodySize));
    EXPECT_EQ(download.handler->CurrentSize(), static_cast<int64_t>(kBodySize));
    EXPECT_FLOAT_EQ(download.handler->DownloadProgress(), 1.0f);
    // Progress may stand still but not fall. The count after it asks for a value strictly between
    // 0 and 1, so a jump straight to the end does not pass.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0.0f && p < 1.0f; }),
              0);
    EXPECT_EQ(ReadFile(target), body);
}

TEST_F(RangeHandlerTest, ResumeAsksForTheMissingBytesOnly) {
    WriteFile(target, body.substr(0, 300));
    RangeDownload download(server.Url(kPath), target, 5);
    EXPECT_EQ(download.request->GetRequestHeader("Range"), "bytes=300-");
    // Starts at -1, which progress cannot be, so a listener that did not run is noticed.
    float progressAtStart = -1.0f;
    download.handler->StartDownloadEvent.Add([&] { progressAtStart = download.handler->DownloadProgress(); });
    ASSERT_TRUE(download.Run());

    EXPECT_EQ(download.request->GetResult(), web::Result::Success) << download.request->GetError();
    EXPECT_EQ(download.request->GetStatusCode(), 206);
    // Local bytes are not counted as downloaded: 204800 - 300 = 204500.
    EXPECT_EQ(download.request->GetDownloadedBytes(), static_cast<int64_t>(kBodySize - 300));
    EXPECT_EQ(download.handler->FileSize(), static_cast<int64_t>(kBodySize));
    // At the event the total already includes the local part, so progress starts at 300 / 204800,
    // about 0.0015, and not at 0.
    EXPECT_FLOAT_EQ(progressAtStart, 300.0f / kBodySize);
    EXPECT_EQ(ReadFile(target), body);
}

// The handler is built but nothing is sent. With 300 local bytes and a total of 0, progress must
// come out as 0 and not as a division by zero.
TEST_F(RangeHandlerTest, ProgressIsZeroUntilTheLengthIsKnown) {
    WriteFile(target, std::string(300, 'x'));
    auto request = web::Request::Get(server.Url(kPath));
    DownloadHandlerFileRange handler(target.string(), *request, downloadtest::AnyRoom);
    EXPECT_EQ(request->GetRequestHeader("Range"), "bytes=300-");
    EXPECT_EQ(handler.CurrentSize(), 300);
    EXPECT_EQ(handler.FileSize(), 0);
    EXPECT_EQ(handler.GetProgress(), 0.0f);
    EXPECT_EQ(handler.Speed(), 0.0f);
}

TEST_F(RangeHandlerTest, OnlyTheFirstLengthReportCounts) {
    auto request = web::Request::Get(server.Url(kPath));
    DownloadHandlerFileRange handler(target.string(), *request, downloadtest::AnyRoom);
    int starts = 0;
    handler.StartDownloadEvent.Add([&] { ++starts; });
    // At game time 0: the sampler is armed by the first report even though the clock reads 0.
    handler.ReceiveContentLength(100);
    // A second report neither changes the size nor raises the event again.
    handler.ReceiveContentLength(500);
    EXPECT_EQ(handler.FileSize(), 100);
    EXPECT_EQ(starts, 1);
    const std::string chunk(40, 'a');
    EXPECT_TRUE(handler.ReceiveData(reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size()));
    EXPECT_FLOAT_EQ(handler.GetProgress(), 0.4f);
    // 40 + 61 = 101 is one byte over the announced 100. The chunk is refused as a whole, and the
    // file check at the end shows that not even its fitting part was written.
    const std::string pastTheEnd(61, 'b');
    EXPECT_FALSE(handler.ReceiveData(reinterpret_cast<const uint8_t*>(pastTheEnd.data()), pastTheEnd.size()))
        << "more than the announced length";
    // Null data and a zero length are both refused, which tells the transfer to stop.
    EXPECT_FALSE(handler.ReceiveData(nullptr, 10));
    EXPECT_FALSE(handler.ReceiveData(reinterpret_cast<const uint8_t*>(chunk.data()), 0));
    handler.Clean();
    // Cleaning up twice must be harmless.
    handler.Clean();
    EXPECT_EQ(ReadFile(target), chunk);
}

TEST_F(RangeHandlerTest, UnparsableLengthHeaderFallsBackToTheTransferLength) {
    WriteFile(target, body.substr(0, 300));
    Fault fault;
    fault.contentLength = "12abc";
    server.InjectFault(kPath, fault);
    RangeDownload download(server.Url(kPath), target, 5);
    ASSERT_TRUE(download.Run());

    EXPECT_EQ(download.request->GetResult(), web::Result::Success) << download.request->GetError();
    // The size still comes out as 300 local bytes plus the 204500 sent, so the bad header costs
    // one logged error that quotes its value.
    EXPECT_EQ(download.handler->FileSize(), static_cast<int64_t>(kBodySize));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"12abc\""));
    EXPECT_EQ(ReadFile(target), body);
}

TEST_F(RangeHandlerTest, StartDownloadListenersCanBeRemoved) {
    RangeDownload download(server.Url(kPath), target, 5);
    int kept = 0;
    int removed = 0;
    download.handler->StartDownloadEvent.Add([&] { ++kept; });
    const int id = download.handler->StartDownloadEvent.Add([&] { ++removed; });
    download.handler->StartDownloadEvent.Remove(id);
    // The second removal of the same id has no effect, and the listener that stays is still raised
    // once.
    download.handler->StartDownloadEvent.Remove(id);
    ASSERT_TRUE(download.Run());
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(removed, 0);
}

TEST_F(RangeHandlerTest, SamplesSpeedOnTheGameClockAndStopsAtCompletion) {
    server.InjectFault(kPath, Slow());
    RangeDownload download(server.Url(kPath), target, 5);
    download.request->Send();
    float fastest = 0.0f;
    // Half a game second per frame, so the one-second interval passes within the transfer.
    ASSERT_TRUE(downloadtest::RunFramesUntil(
        [&] {
            fastest = std::max(fastest, download.handler->Speed());
            return download.request->IsDone();
        },
        10s, 0.5f));
    EXPECT_EQ(download.request->GetResult(), web::Result::Success) << download.request->GetError();
    EXPECT_GT(fastest, 0.0f);
    // A sample covers at least one game second and the whole body is 204800 bytes, so the speed
    // cannot exceed that number per second. Game time sets the rate here, not the real duration of
    // the transfer.
    EXPECT_LE(fastest, static_cast<float>(kBodySize));
    // After completion the speed falls back to 0 and does not keep its last sample.
    EXPECT_EQ(download.handler->Speed(), 0.0f);
}

TEST_F(RangeHandlerTest, OpenFailureIsRaisedToTheCreator) {
    auto request = web::Request::Get(server.Url(kPath));
    // Two ways to fail: the parent folder does not exist, or the path is itself a folder. The
    // constructor throws, and the message has to name the path.
    for (const auto& path : {dir / "missing" / "patch.zip", dir.Path()}) {
        try {
            DownloadHandlerFileRange handler(path.string(), *request, downloadtest::AnyRoom);
            ADD_FAILURE() << "opened " << path;
        } catch (const std::system_error& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        }
    }
    // A failed constructor must leave the request as it was, without a Range header for a file
    // that could not be opened.
    EXPECT_FALSE(request->GetOptions().headers.Has("Range"));
}

TEST_F(RangeHandlerTest, WriteErrorFailsTheRequestWithItsText) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full to fill";
    }
    // On Linux this device opens normally but fails each write with ENOSPC, which simulates a full
    // disk.
    RangeDownload download(server.Url(kPath), "/dev/full", 5);
    ASSERT_TRUE(download.Run());
    EXPECT_EQ(download.request->GetResult(), web::Result::ConnectionError);
    EXPECT_NE(download.request->GetError().find(std::strerror(ENOSPC)), std::string::npos)
        << download.request->GetError();
    // Bytes that could not be written must not be counted as present.
    EXPECT_EQ(download.handler->CurrentSize(), 0);
    EXPECT_EQ(server.RequestCount(kPath), 1u);
}

namespace {

struct UnsatisfiedCase {
    const char* name;
    // The 416's Content-Range; empty sends none.
    std::string contentRange;
    // The size the caller expects, handed to the handler; 0 means unknown. A match with the local
    // length is enough for success, even if the server reports another total.
    int64_t knownSize;
    web::Result result;
};

// Lets GoogleTest print the row by its name.
void PrintTo(const UnsatisfiedCase& row, std::ostream* out) {
    *out << row.name;
}

// Builds on the fixture above, so the body is already served when a row injects its fault.
class UnsatisfiedRangeTest : public RangeHandlerTest,
                             public ::testing::WithParamInterface<UnsatisfiedCase> {};

// The local file has 1000 bytes, and the server answers 416. That counts as finished if the known
// size or the server's total is also 1000; otherwise the error stands and the size stays 0. The
// file is left untouched in both cases.
TEST_P(UnsatisfiedRangeTest, IsAFinishedDownloadOnlyWhenTheFileIsWhole) {
    const UnsatisfiedCase& row = GetParam();
    const std::string partial = body.substr(0, 1000);
    WriteFile(target, partial);
    Fault fault = testsupport::WithStatus(416);
    fault.contentRange = row.contentRange;
    server.InjectFault(kPath, fault);
    RangeDownload download(server.Url(kPath), target, 5, downloadtest::AnyRoom, row.knownSize);
    ASSERT_TRUE(download.Run());

    EXPECT_EQ(download.request->GetResult(), row.result) << download.request->GetError();
    EXPECT_EQ(download.request->GetError().empty(), row.result == web::Result::Success);
    EXPECT_EQ(download.handler->FileSize(), row.result == web::Result::Success ? 1000 : 0);
    EXPECT_EQ(ReadFile(target), partial);
}

// An unreadable total counts as no total, so with no known size either, the row fails like
// NothingKnown.
const UnsatisfiedCase kUnsatisfiedCases[] = {
    {"ServerTotalIsTheLocalLength", "bytes */1000", 0, web::Result::Success},
    {"KnownSizeIsTheLocalLength", "", 1000, web::Result::Success},
    {"KnownSizeIsTheLocalLengthWhateverTheServerTotal", "bytes */5000", 1000, web::Result::Success},
    {"ServerTotalDiffers", "bytes */5000", 0, web::Result::ProtocolError},
    {"KnownSizeDiffers", "", 5000, web::Result::ProtocolError},
    {"NothingKnown", "", 0, web::Result::ProtocolError},
    {"ServerTotalUnreadable", "bytes */many", 0, web::Result::ProtocolError},
};

INSTANTIATE_TEST_SUITE_P(Answers, UnsatisfiedRangeTest, ::testing::ValuesIn(kUnsatisfiedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST_F(RangeHandlerTest, EndlessBodyWithoutALengthStopsAtTheRoomAndLeavesNoFile) {
    // 1 MiB is used up after about 16 chunks of 64 KiB, roughly 80 ms, long before the
    // three-second timeout could end the request instead.
    constexpr int64_t kRoom = 1 << 20;
    WriteFile(target, body.substr(0, 300));
    Fault fault = testsupport::Endless();
    fault.slowChunk = 64 * 1024;
    fault.slowDelay = 5ms;
    server.InjectFault(kPath, fault);
    // Declared before the download because the room check holds a reference to it.
    int64_t largestAsked = 0;
    RangeDownload download(server.Url(kPath), target, 3, [&](int64_t bytes) {
        largestAsked = std::max(largestAsked, bytes);
        return bytes <= kRoom;
    });
    ASSERT_TRUE(download.Run());

    EXPECT_EQ(download.request->GetResult(), web::Result::ConnectionError);
    // The path in the error text tells this failure from a timeout, which would also be a
    // ConnectionError.
    EXPECT_NE(download.request->GetError().find(target.string()), std::string::npos)
        << download.request->GetError();
    // Going above the room shows that the check did refuse. Staying within one chunk of it shows
    // that room is asked for as data arrives.
    EXPECT_GT(largestAsked, kRoom);
    EXPECT_LE(largestAsked, kRoom + static_cast<int64_t>(web::limits::kMaxChunkBytes));
    // Without a length there is nothing to resume towards, so the file goes, including the 300
    // bytes it held before.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(download.handler->CurrentSize(), 0);
}

TEST_F(RangeHandlerTest, AnnouncedLengthStopsWhereTheRoomEndsAndKeepsThePartialFile) {
    constexpr int64_t kRoom = 64 * 1024;
    WriteFile(target, body.substr(0, 300));
    server.InjectFault(kPath, Slow());
    RangeDownload download(server.Url(kPath), target, 5, [&](int64_t bytes) { return bytes <= kRoom; });
    ASSERT_TRUE(download.Run());

    EXPECT_EQ(download.request->GetResult(), web::Result::ConnectionError);
    EXPECT_EQ(download.handler->FileSize(), static_cast<int64_t>(kBodySize));
    const std::string kept = ReadFile(target);
    EXPECT_GE(kept.size(), 300u);
    // The room is checked before writing, so the file does not grow past 64 KiB although 200 KiB
    // were announced.
    EXPECT_LE(kept.size(), static_cast<size_t>(kRoom));
    EXPECT_EQ(kept, body.substr(0, kept.size())) << "the partial file stays for a later resume";
}

TEST_F(RangeHandlerTest, NeedsARoomCheck) {
    auto request = web::Request::Get(server.Url(kPath));
    // A missing room check is rejected at construction, before a transfer could depend on it.
    EXPECT_THROW(DownloadHandlerFileRange(target.string(), *request, nullptr), std::invalid_argument);
}
