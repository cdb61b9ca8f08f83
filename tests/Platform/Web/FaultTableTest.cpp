/*
 * Downloads one file per table row from a loopback server that misbehaves as the row says, then
 * checks the result, status, handler calls and received bytes. The rows hold the differences
 * between cases, while a single test body derives its checks from their fields. A fresh server,
 * request and recorder are built for each row, so no state carries over from one row to the next.
 */
#include "RecordingHandler.h"

#include "tests/support/Faults.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using testsupport::Announcing;
using testsupport::Dropping;
using testsupport::Fault;
using testsupport::IgnoringRange;
using testsupport::Slow;
using testsupport::Stalling;
using testsupport::WithStatus;
using web::Result;

namespace {

// 307200 bytes. The table relies on this size: 70000 and 50000 must fall inside the body and
// 400000 past its end.
constexpr size_t kBodySize = 300 * 1024;
constexpr size_t kSlowChunk = 32 * 1024;
// Ten chunks of at most 32 KiB cover the body, so pauses of 20 ms add up to about 200 ms, well
// inside the one second timeout.
constexpr std::chrono::milliseconds kSlowDelay = 20ms;
constexpr const char* kPath = "/file.bin";

struct FaultCase {
    const char* name;
    Fault fault;
    std::string range;
    Result result;
    // Zero leaves the status unchecked.
    long status;
    // The exact bytes expected: offset and length into the body; length -1 when any prefix of
    // the answer is acceptable (the connection broke).
    int64_t offset;
    int64_t length;
};

const FaultCase kCases[] = {
    {"Plain", Fault{}, "", Result::Success, 200, 0, kBodySize},
    {"RangeFromOffset", Fault{}, "bytes=1000-", Result::Success, 206, 1000, kBodySize - 1000},
    {"ClosedRange", Fault{}, "bytes=10-19", Result::Success, 206, 10, 10},
    {"RangePastEnd", Fault{}, "bytes=400000-", Result::ProtocolError, 416, 0, 0},
    {"NotFound", WithStatus(404), "", Result::ProtocolError, 404, 0, 0},
    {"ServerError", WithStatus(500), "", Result::ProtocolError, 500, 0, 0},
    {"Unsatisfiable", WithStatus(416), "bytes=5-", Result::ProtocolError, 416, 0, 0},
    {"RangeIgnored", IgnoringRange(), "bytes=1000-", Result::Success, 200, 0, kBodySize},
    {"DroppedMidBody", Dropping(70000), "", Result::ConnectionError, 200, 0, -1},
    {"DroppedBeforeBody", Dropping(0), "", Result::ConnectionError, 200, 0, -1},
    {"LengthUnparsable", Announcing("abc"), "", Result::ConnectionError, 0, 0, -1},
    {"LengthShort", Announcing("1000"), "", Result::Success, 200, 0, 1000},
    {"LengthLong", Announcing(std::to_string(kBodySize + 500)), "", Result::ConnectionError, 200, 0, -1},
    {"StallBeforeAnswer", Stalling(0), "", Result::ConnectionError, 0, 0, -1},
    {"StallMidBody", Stalling(50000), "", Result::ConnectionError, 200, 0, -1},
    {"Slow", Slow(kSlowChunk, kSlowDelay), "", Result::Success, 200, 0, kBodySize},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const FaultCase& row, std::ostream* out) {
    *out << row.name;
}

class FaultTable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTable, EndsInTheRightResultWithCallbacksInOrder) {
    const FaultCase& row = GetParam();
    const std::string body = webtest::PatternBody(kBodySize);
    testsupport::LoopbackServer server;
    server.Serve(kPath, body);
    server.InjectFault(kPath, row.fault);

    auto request = web::Request::Get(server.Url(kPath));
    // One second lets the stalling rows fail long before WaitFor gives up after its default ten
    // seconds.
    request->SetTimeout(1);
    if (!row.range.empty()) {
        request->SetRequestHeader("Range", row.range);
    }
    auto handler = std::make_unique<webtest::RecordingHandler>();
    // The request owns the handler after the move, so this pointer is valid only while the request
    // lives.
    auto* recorder = handler.get();
    request->SetDownloadHandler(std::move(handler));
    request->Send();
    ASSERT_TRUE(webtest::WaitFor(*request));

    EXPECT_EQ(request->GetResult(), row.result) << request->GetError();
    if (row.status != 0) {
        EXPECT_EQ(request->GetStatusCode(), row.status);
    }
    EXPECT_EQ(request->GetError().empty(), row.result == Result::Success) << request->GetError();
    EXPECT_TRUE(recorder->InOrder()) << ::testing::PrintToString(recorder->Calls());
    EXPECT_EQ(recorder->resultAtComplete, row.result);
    EXPECT_LE(recorder->largestChunk, size_t{1} << 20);
    EXPECT_EQ(request->GetDownloadedBytes(), static_cast<int64_t>(recorder->body.size()));
    // An error status must already be visible to the handler when the length arrives, before the
    // request ends.
    if (row.result == Result::ProtocolError) {
        EXPECT_EQ(recorder->statusAtLength, row.status);
    }
    if (row.length >= 0) {
        // For bytes=10-19 this compares ten bytes from offset 10, as both ends of a range are
        // inclusive.
        EXPECT_EQ(recorder->body, body.substr(row.offset, row.length));
    } else {
        EXPECT_EQ(recorder->body, body.substr(0, recorder->body.size())) << "bytes were corrupted";
        EXPECT_LE(recorder->body.size(), kBodySize);
    }
    // A failed transfer must not be retried behind the caller's back.
    EXPECT_EQ(server.RequestCount(kPath), 1u);
}

// Row names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(LoopbackFaults, FaultTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
