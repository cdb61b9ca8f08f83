/*
 * Runs the ranged download handler against a loopback server that misbehaves in a chosen way, then
 * checks the request's result and the exact bytes left on disk. A table row gives the file's
 * earlier content, the fault to inject and the outcome; the parameterized test writes that file,
 * sends one request and compares. The separate resume test downloads repeatedly into the same
 * file, so the bytes one attempt leaves behind set the range start of the next.
 */
#include "DownloadTestSupport.h"

#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/support/Faults.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

using namespace std::chrono_literals;
using downloadtest::PatternBody;
using downloadtest::RangeDownload;
using downloadtest::ReadFile;
using downloadtest::WriteFile;
using testsupport::Announcing;
using testsupport::Dropping;
using testsupport::Fault;
using testsupport::IgnoringRange;
using testsupport::RangeFrom;
using testsupport::Slow;
using testsupport::Stalling;
using testsupport::Unannounced;
using testsupport::WithContentRange;
using testsupport::WithStatus;
using testsupport::WithStatusAndBody;
using web::Result;

namespace {

// 300 KiB is 307200 bytes, the total spelled out in the Content-Range strings below, so the two
// must change together.
constexpr size_t kBodySize = 300 * 1024;
// The 306900 bytes after the partial file take ten chunks of this size, about 100 ms of delay,
// which stays well inside the one-second timeout.
constexpr size_t kSlowChunk = 32 * 1024;
constexpr std::chrono::milliseconds kSlowDelay = 10ms;
// Also the first offset a resume asks for: a file holding bytes 0-299 continues at 300, which the
// Content-Range rows repeat.
constexpr size_t kPartialSize = 300;
constexpr const char* kPath = "/patch.zip";

// What the file holds before the request.
enum class Local { None, Partial, Foreign, Whole };
// What it must hold afterwards: unchanged, any prefix of the body at least as long as before,
// exactly the first `length` bytes, or the whole body.
enum class Expect { Unchanged, Prefix, Exact, Whole };

struct FaultCase {
    const char* name;
    Local local;
    Fault fault;
    Result result;
    Expect expect;
    // Read for Expect::Exact; rows with another expectation leave it 0.
    size_t length = 0;
};

// A valid partial answer for bytes 300-999 only: the file is still short of the total.
Fault SubRange() {
    // 700 more bytes end the file at 300 + 700 = 1000, so the announced length is met but the
    // total of 307200 is not.
    Fault fault = WithContentRange("bytes 300-999/307200");
    fault.contentLength = "700";
    return fault;
}

// Exact lengths count from the start of the file, not of the answer: a drop after 70000 bytes
// leaves 300 + 70000 = 70300. The Foreign rows cover answers that start at byte 0, where the old
// content has to be replaced. LengthPastAnyFile announces the largest int64 value, to which the
// 300 local bytes cannot be added without overflow.
const FaultCase kCases[] = {
    {"Fresh", Local::None, Fault{}, Result::Success, Expect::Whole},
    {"Resume", Local::Partial, Fault{}, Result::Success, Expect::Whole},
    {"NotFound", Local::Partial, WithStatus(404), Result::ProtocolError, Expect::Unchanged},
    {"NotFoundFresh", Local::None, WithStatus(404), Result::ProtocolError, Expect::Unchanged},
    {"ServerError", Local::Partial, WithStatus(500), Result::ProtocolError, Expect::Unchanged},
    {"Unsatisfiable", Local::Partial, WithStatus(416), Result::ProtocolError, Expect::Unchanged},
    {"RangeIgnoredRestarts", Local::Foreign, IgnoringRange(), Result::Success, Expect::Whole},
    {"RangeIgnoredFresh", Local::None, IgnoringRange(), Result::Success, Expect::Whole},
    {"DroppedMidBody", Local::Partial, Dropping(70000), Result::ConnectionError, Expect::Exact,
     kPartialSize + 70000},
    {"DroppedBeforeBody", Local::Partial, Dropping(0), Result::ConnectionError, Expect::Unchanged},
    {"LengthUnparsable", Local::Partial, Announcing("abc"), Result::ConnectionError, Expect::Unchanged},
    {"LengthShort", Local::Partial, Announcing("1000"), Result::ConnectionError, Expect::Exact,
     kPartialSize + 1000},
    {"RangeShortOfTotal", Local::Partial, SubRange(), Result::ConnectionError, Expect::Exact, 1000},
    {"LengthLong", Local::Partial, Announcing(std::to_string(kBodySize + 500)), Result::ConnectionError,
     Expect::Whole},
    {"LengthPastAnyFile", Local::Partial, Announcing("9223372036854775807"), Result::ConnectionError,
     Expect::Unchanged},
    {"StallBeforeAnswer", Local::Partial, Stalling(0), Result::ConnectionError, Expect::Unchanged},
    {"StallMidBody", Local::Partial, Stalling(50000), Result::ConnectionError, Expect::Prefix},
    {"Slow", Local::Partial, Slow(kSlowChunk, kSlowDelay), Result::Success, Expect::Whole},
    {"Unannounced", Local::Partial, Unannounced(), Result::Success, Expect::Whole},
    {"RangeFromZeroRestarts", Local::Foreign, RangeFrom(0), Result::Success, Expect::Whole},
    {"RangeFromElsewhere", Local::Partial, RangeFrom(100), Result::ConnectionError, Expect::Unchanged},
    {"RangeWithoutContentRange", Local::Partial, WithContentRange(""), Result::ConnectionError,
     Expect::Unchanged},
    {"RangeWithBadContentRange", Local::Partial, WithContentRange("bytes 300-299/307200"),
     Result::ConnectionError, Expect::Unchanged},
    {"RangeOfAllBytes", Local::Partial, WithContentRange("bytes */307200"), Result::ConnectionError,
     Expect::Unchanged},
    {"NoContent", Local::Partial, WithStatus(204), Result::ConnectionError, Expect::Unchanged},
    {"NotModified", Local::Partial, WithStatus(304), Result::ConnectionError, Expect::Unchanged},
    {"AcceptedWithBody", Local::Partial, WithStatusAndBody(202), Result::ConnectionError, Expect::Unchanged},
    {"AlreadyWhole", Local::Whole, Fault{}, Result::Success, Expect::Whole},
    {"AlreadyWholeServerTotalDiffers", Local::Whole, WithContentRange("bytes */5000"), Result::ProtocolError,
     Expect::Unchanged},
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// FaultCase.
void PrintTo(const FaultCase& row, std::ostream* out) {
    *out << row.name;
}

class RangeFaultTable : public EngineTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RangeFaultTable, EndsInTheRightResultAndNoWrongByteReachesTheFile) {
    const FaultCase& row = GetParam();
    const std::string body = PatternBody(kBodySize);
    testsupport::TempDir dir;
    testsupport::LoopbackServer server;
    server.Serve(kPath, body);
    server.InjectFault(kPath, row.fault);
    const auto target = dir / "patch.zip";
    std::string before;
    if (row.local == Local::Partial) {
        before = body.substr(0, kPartialSize);
    } else if (row.local == Local::Foreign) {
        // These bytes do not match the body, so appending to them could not produce the whole
        // file; the row passes when writing restarts at 0.
        before = std::string(kPartialSize, '\x5a');
    } else if (row.local == Local::Whole) {
        before = body;
    }
    // For Local::None the target is not created and before stays empty, so Unchanged then means
    // that no bytes were stored.
    if (row.local != Local::None) {
        WriteFile(target, before);
    }

    // One second for the request against ten for Run: a stalled answer ends as a failed request
    // before the frame loop gives up.
    RangeDownload download(server.Url(kPath), target, 1);
    int starts = 0;
    download.handler->StartDownloadEvent.Add([&] { ++starts; });
    ASSERT_TRUE(download.Run());

    EXPECT_EQ(download.request->GetResult(), row.result) << download.request->GetError();
    // An error text is present exactly when the request did not succeed.
    EXPECT_EQ(download.request->GetError().empty(), row.result == Result::Success);
    const std::string after = ReadFile(target);
    // The handler's own count must agree with the disk even after a failure, since a resume starts
    // from the file's length.
    EXPECT_EQ(download.handler->CurrentSize(), static_cast<int64_t>(after.size()));
    switch (row.expect) {
    case Expect::Unchanged:
        EXPECT_EQ(after, before);
        break;
    case Expect::Prefix:
        // How much arrives before a stall is left open; what counts is that earlier bytes stay and
        // the rest matches the body.
        EXPECT_GE(after.size(), before.size());
        EXPECT_LE(after.size(), body.size());
        EXPECT_EQ(after, body.substr(0, after.size())) << "wrong bytes in the file";
        break;
    case Expect::Exact:
        EXPECT_EQ(after, body.substr(0, row.length));
        break;
    case Expect::Whole:
        EXPECT_EQ(after, body);
        break;
    }
    // An HTTP error must not look like a started download: no start event, and no size taken from
    // the error answer.
    if (row.result == Result::ProtocolError) {
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(download.handler->FileSize(), 0);
    }
    // The handler does not retry by itself, and a file that is already whole still costs one
    // request.
    EXPECT_EQ(server.RequestCount(kPath), 1u);
}

// GoogleTest needs unique case names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LoopbackFaults, RangeFaultTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RangeResumeTest : public EngineTest {};

// The first two answers break after 50000 bytes, so the file grows from 0 to 50000 to 100000, and
// the third request fetches the rest. The loop allows a fourth attempt, but the request count
// below demands exactly three.
TEST_F(RangeResumeTest, DroppedDownloadsResumeToTheWholeFile) {
    const std::string body = PatternBody(kBodySize);
    testsupport::TempDir dir;
    testsupport::LoopbackServer server;
    server.Serve(kPath, body);
    Fault drop = Dropping(50000);
    drop.count = 2;
    server.InjectFault(kPath, drop);
    const auto target = dir / "patch.zip";

    std::vector<std::string> expectedRanges;
    Result result = Result::InProgress;
    for (int attempt = 0; attempt < 4 && result != Result::Success; ++attempt) {
        const int64_t had = std::filesystem::exists(target) ? std::filesystem::file_size(target) : 0;
        // Taken from the disk before the download is built, because the constructor already sets
        // the Range header.
        expectedRanges.push_back("bytes=" + std::to_string(had) + "-");
        RangeDownload download(server.Url(kPath), target, 2);
        ASSERT_TRUE(download.Run());
        result = download.request->GetResult();
        const std::string now = ReadFile(target);
        ASSERT_EQ(now, body.substr(0, now.size())) << "attempt " << attempt;
    }

    EXPECT_EQ(result, Result::Success);
    EXPECT_EQ(ReadFile(target), body);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].headers.Get("Range"), expectedRanges[i]);
    }
    // The loop above compares against sizes read from disk; this fixed number also proves that the
    // first attempt kept its bytes.
    EXPECT_EQ(expectedRanges[1], "bytes=50000-");
}

} // namespace
