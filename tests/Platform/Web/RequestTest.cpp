/*
 * Exercises web::Request end to end against a loopback server: buffering, headers, posting,
 * redirects, chunked delivery, refusal, abort, destruction and writing to a file. Send starts the
 * work in the background, and its outcome reaches the request when the test drains the dispatcher
 * through WaitFor or DrainFor. Tests that must catch an extra event keep draining after the
 * request is done. The last test checks the loopback server's own fault counting, which other
 * tests lean on.
 */
#include "RecordingHandler.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Web/DownloadHandlerFile.h"
#include "tests/support/Faults.h"
#include "tests/support/Files.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace std::chrono_literals;
using web::Request;
using web::Result;

namespace {

using testsupport::ReadFile;

// Installs a recorder and gives the caller a plain pointer to it. The request owns the recorder,
// so the pointer must not be used after the request is destroyed.
std::unique_ptr<Request> Recorded(std::unique_ptr<Request> request, webtest::RecordingHandler*& recorder,
                                  int64_t refuseAfter = -1) {
    auto handler = std::make_unique<webtest::RecordingHandler>(refuseAfter);
    recorder = handler.get();
    request->SetDownloadHandler(std::move(handler));
    return request;
}

TEST(WebRequest, BuffersTheBodyAndRunsTheCompletionOnceAfterTheHandler) {
    testsupport::LoopbackServer server;
    server.Serve("/hello", "hello world", "text/plain");
    auto request = Request::Get(server.Url("/hello"));
    int completions = 0;
    request->SetCompletion([&](Request& done) {
        ++completions;
        EXPECT_TRUE(done.IsDone());
        // Reading the whole text here shows that the handler had finished before the completion
        // ran.
        EXPECT_EQ(done.GetText(), "hello world");
    });
    request->Send();
    // The answer may already be in, but this thread has not drained yet, so the request must still
    // look unfinished.
    EXPECT_FALSE(request->IsDone()) << "completion must come through the dispatcher";
    ASSERT_TRUE(webtest::WaitFor(*request));
    EXPECT_EQ(request->GetResult(), Result::Success);
    EXPECT_EQ(request->GetStatusCode(), 200);
    EXPECT_EQ(request->GetText(), "hello world");
    EXPECT_FLOAT_EQ(request->GetProgress(), 1.0f);
    // Gives a second completion time to show up before the count is checked.
    webtest::DrainFor(50ms);
    EXPECT_EQ(completions, 1);
}

TEST(WebRequest, LooksUpHeadersWithoutRegardToCase) {
    testsupport::LoopbackServer server;
    server.Serve("/h", "x");
    server.SetHeader("/h", "X-Patch-Version", "42");
    auto request = Request::Get(server.Url("/h"));
    ASSERT_TRUE(request->SetRequestHeader("X-Client-Token", "abc"));
    request->Send();
    ASSERT_TRUE(webtest::WaitFor(*request));
    EXPECT_EQ(request->GetResponseHeader("x-patch-version"), "42");
    EXPECT_EQ(request->GetResponseHeader("CONTENT-LENGTH"), "1");
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), "");
    const auto log = server.Requests();
    // Must stop the test on failure, since the next line indexes the log.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].headers.Get("x-client-token"), "abc");
}

TEST(WebRequest, RefusesHeaderFieldsThatWouldBreakTheHeaderBlock) {
    engine::LogCapture capture;
    // Never sent, so nothing has to listen at this address.
    auto request = Request::Get("http://127.0.0.1:1/");
    // A line break in the value would start a new header line. The next two calls try a colon in
    // the name and an empty name.
    EXPECT_FALSE(request->SetRequestHeader("X-A", "1\r\nX-Injected: 2"));
    EXPECT_FALSE(request->SetRequestHeader("X-A: b", "1"));
    EXPECT_FALSE(request->SetRequestHeader("", "1"));
    EXPECT_EQ(request->GetRequestHeader("X-A"), "");
    // One error is logged for each of the three refusals.
    EXPECT_EQ(capture.Count(engine::LogType::Error), 3u);
}

TEST(WebRequest, HeadReportsTheLengthWithoutABody) {
    testsupport::LoopbackServer server;
    server.Serve("/big", std::string(5000, 'z'));
    webtest::RecordingHandler* recorder = nullptr;
    auto request = Recorded(Request::Head(server.Url("/big")), recorder);
    request->Send();
    ASSERT_TRUE(webtest::WaitFor(*request));
    EXPECT_EQ(request->GetResult(), Result::Success);
    EXPECT_EQ(recorder->announcedLength, 5000);
    EXPECT_EQ(request->GetResponseHeader("content-length"), "5000");
    EXPECT_TRUE(recorder->body.empty());
    // Stricter than InOrder, which would also accept a data call between the two.
    EXPECT_EQ((std::vector<std::string>{"length", "complete"}), recorder->Calls());
    EXPECT_EQ(server.Requests().at(0).method, "HEAD");
}

TEST(WebRequest, PostsARawBody) {
    testsupport::LoopbackServer server;
    server.Serve("/post", "ok");
    // The explicit length keeps the zero byte: three control bytes and seven of text make 10.
    // Without it the string would end after two bytes.
    const std::string payload("\x01\x02\x00{\"a\":1}", 10);
    auto raw = Request::Post(server.Url("/post"), payload);
    auto json = Request::Post(server.Url("/post"), "{}", "application/json");
    raw->Send();
    json->Send();
    ASSERT_TRUE(webtest::WaitFor(*raw));
    ASSERT_TRUE(webtest::WaitFor(*json));
    EXPECT_EQ(raw->GetText(), "ok");
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 2u);
    // Both posts are in flight together, so the log order is not fixed. Sorting by body size puts
    // the 10 byte payload before the 2 byte one.
    std::sort(log.begin(), log.end(),
              [](const auto& a, const auto& b) { return a.body.size() > b.body.size(); });
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].body, payload);
    EXPECT_EQ(log[0].headers.Get("Content-Type"), "application/octet-stream");
    EXPECT_EQ(log[1].headers.Get("Content-Type"), "application/json");
}

TEST(WebRequest, FollowsRedirectsUpToTheLimit) {
    testsupport::LoopbackServer server;
    server.Serve("/final", "arrived");
    // The chain mixes a relative target with an absolute one, and the default redirect status, 302
    // as checked below, with a 301.
    server.Redirect("/a", "/b");
    server.Redirect("/b", server.Url("/final"), 301);
    server.Redirect("/loop", "/loop");

    auto chain = Request::Get(server.Url("/a"));
    chain->Send();
    ASSERT_TRUE(webtest::WaitFor(*chain));
    EXPECT_EQ(chain->GetResult(), Result::Success);
    EXPECT_EQ(chain->GetText(), "arrived");

    auto loop = Request::Get(server.Url("/loop"));
    loop->SetRedirectLimit(3);
    loop->Send();
    ASSERT_TRUE(webtest::WaitFor(*loop));
    EXPECT_EQ(loop->GetResult(), Result::ConnectionError);
    // The first request plus three followed redirects make four; the redirect after that exceeds
    // the limit.
    EXPECT_EQ(server.RequestCount("/loop"), 4u);

    auto unfollowed = Request::Get(server.Url("/a"));
    // With a limit of zero the redirect is itself the answer, so its status and Location header
    // can be read.
    unfollowed->SetRedirectLimit(0);
    unfollowed->Send();
    ASSERT_TRUE(webtest::WaitFor(*unfollowed));
    EXPECT_EQ(unfollowed->GetStatusCode(), 302);
    EXPECT_EQ(unfollowed->GetResponseHeader("location"), "/b");
}

// A redirect must not lead from HTTP to local files, so the request fails and its text stays
// empty.
TEST(WebRequest, RedirectsToFileUrlsAreNotFollowed) {
    testsupport::LoopbackServer server;
    server.Redirect("/evil", "file:///etc/passwd");
    auto request = Request::Get(server.Url("/evil"));
    request->Send();
    ASSERT_TRUE(webtest::WaitFor(*request));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_EQ(request->GetText(), "");
}

TEST(WebRequest, DeliversLargeBodiesInChunksOfAtMostOneMebibyteEvenWhenDrainedLate) {
    // At no more than 1 MiB per chunk, this body needs at least 20 chunks.
    const std::string body = webtest::PatternBody(20 << 20);
    testsupport::LoopbackServer server;
    server.Serve("/large", body);
    webtest::RecordingHandler* recorder = nullptr;
    auto request = Recorded(Request::Get(server.Url("/large")), recorder);
    request->Send();
    // The worker must pause instead of piling the whole body up or losing bytes.
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(webtest::WaitFor(*request, 30s));
    EXPECT_EQ(request->GetResult(), Result::Success);
    EXPECT_LE(recorder->largestChunk, size_t{1} << 20);
    EXPECT_TRUE(recorder->InOrder());
    // Compared inside EXPECT_TRUE so that a failure does not print 20 MiB twice.
    EXPECT_TRUE(recorder->body == body);
    EXPECT_EQ(recorder->announcedLength, static_cast<int64_t>(body.size()));
}

TEST(WebRequest, AHandlerThatRefusesDataEndsTheRequestAsFailed) {
    testsupport::LoopbackServer server;
    server.Serve("/large", webtest::PatternBody(4 << 20));
    webtest::RecordingHandler* recorder = nullptr;
    auto request = Recorded(Request::Get(server.Url("/large")), recorder, 1000);
    request->Send();
    ASSERT_TRUE(webtest::WaitFor(*request));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_FALSE(request->GetError().empty());
    // Chunks still queued at the refusal would be delivered by this drain and counted by the
    // recorder.
    webtest::DrainFor(100ms);
    EXPECT_EQ(recorder->dataAfterRefusal, 0);
    EXPECT_TRUE(recorder->InOrder());
}

TEST(WebRequest, AbortEndsAnUnfinishedRequestOnce) {
    testsupport::LoopbackServer server;
    testsupport::Fault slow;
    // 100000 bytes in pieces of 100 with 50 ms pauses take about 50 seconds, so the transfer is
    // certainly unfinished when Abort is called.
    slow.slowChunk = 100;
    slow.slowDelay = 50ms;
    server.Serve("/slow", std::string(100000, 's'));
    server.InjectFault("/slow", slow);
    webtest::RecordingHandler* recorder = nullptr;
    auto request = Recorded(Request::Get(server.Url("/slow")), recorder);
    int completions = 0;
    request->SetCompletion([&](Request&) { ++completions; });
    request->Send();
    webtest::DrainFor(150ms);
    request->Abort();
    // No drain happens between Abort and this check, so Abort must finish the request before it
    // returns.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    // A second call must change nothing; the drain after it would reveal another completion.
    request->Abort();
    webtest::DrainFor(150ms);
    EXPECT_EQ(completions, 1);
    // InOrder needs exactly one completion at the end, so an aborted request must still complete
    // its handler.
    EXPECT_TRUE(recorder->InOrder());
}

TEST(WebRequest, DestroyingAnUnfinishedRequestDropsItsLaterEvents) {
    testsupport::LoopbackServer server;
    server.Serve("/large", webtest::PatternBody(3 << 20));
    int completions = 0;
    {
        auto request = Request::Get(server.Url("/large"));
        request->SetCompletion([&](Request&) { ++completions; });
        request->Send();
        // Lets the worker queue events without draining them, so the request is destroyed at the
        // closing brace before it can complete.
        std::this_thread::sleep_for(50ms);
    }
    // Events left in the queue now refer to a destroyed request and must be dropped without
    // running its completion.
    webtest::DrainFor(200ms);
    EXPECT_EQ(completions, 0);
}

TEST(WebRequest, ARefusedConnectionIsAConnectionError) {
    std::string url;
    {
        // The server lives just long enough to supply a URL; once it is gone, nothing accepts
        // connections on that port.
        testsupport::LoopbackServer gone;
        url = gone.Url("/x");
    }
    auto request = Request::Get(url);
    request->SetTimeout(2);
    request->Send();
    ASSERT_TRUE(webtest::WaitFor(*request));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    // No answer ever arrived, so the status keeps its zero.
    EXPECT_EQ(request->GetStatusCode(), 0);
}

TEST(WebRequest, TheFileHandlerKeepsOnlySuccessfulBodies) {
    testsupport::TempDir dir;
    testsupport::LoopbackServer server;
    const std::string body = webtest::PatternBody(200000);
    server.Serve("/ok", body);
    server.Serve("/cut", body);
    testsupport::Fault drop;
    // The connection breaks after 1000 of 200000 bytes, when the handler may already have written
    // part of the file.
    drop.dropAfter = 1000;
    server.InjectFault("/cut", drop);

    struct Case {
        const char* path;
        Result result;
        bool fileKept;
    };
    for (const Case& row :
         {Case{"/ok", Result::Success, true}, Case{"/missing", Result::ProtocolError, false},
          Case{"/cut", Result::ConnectionError, false}}) {
        // Joined as strings because row.path starts with a slash, and appending an absolute path
        // to a std::filesystem path replaces it. The test does not create "sub" itself, so the
        // handler has to.
        const auto target = dir / (std::string("sub") + row.path);
        auto request = Request::Get(server.Url(row.path));
        request->SetDownloadHandler(std::make_unique<web::DownloadHandlerFile>(target));
        request->Send();
        ASSERT_TRUE(webtest::WaitFor(*request));
        EXPECT_EQ(request->GetResult(), row.result) << row.path;
        EXPECT_EQ(std::filesystem::exists(target), row.fileKept) << row.path;
        if (row.fileKept) {
            EXPECT_TRUE(ReadFile(target) == body);
        }
    }
}

TEST(WebRequest, TheFileHandlerFailsTheRequestWithItsWriteError) {
    testsupport::TempDir dir;
    // The temporary stream closes at the end of the statement. A regular file in the place of a
    // parent folder makes opening the target fail whatever the user's permissions are.
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    testsupport::LoopbackServer server;
    server.Serve("/ok", "data");
    auto request = Request::Get(server.Url("/ok"));
    request->SetDownloadHandler(std::make_unique<web::DownloadHandlerFile>(dir / "blocker" / "target"));
    request->Send();
    ASSERT_TRUE(webtest::WaitFor(*request));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    // The path in the message shows that the handler's own error reached the request.
    EXPECT_NE(request->GetError().find("blocker"), std::string::npos) << request->GetError();
}

// Refuses every answer as soon as it arrives, as a handler refuses a status it cannot use.
class RefusingHandler : public web::DownloadHandler {
public:
    void ReceiveContentLength(int64_t) override {
        // The error text set here is the refusal itself. It has to be enough alone, because an
        // answer without a body never reaches ReceiveData.
        SetErrorText("refused status " + std::to_string(CurrentResponse().statusCode));
    }
    bool ReceiveData(const uint8_t*, size_t) override { return false; }
};

TEST(WebRequest, AHandlerThatRefusedTheAnswerFailsTheRequestEvenWithoutABody) {
    testsupport::LoopbackServer server;
    server.Serve("/ok", "data");
    // A 204 answer carries no body, so this path fails through the error text alone, while "/ok"
    // also has data to refuse.
    server.InjectFault("/empty", testsupport::WithStatus(204));
    for (const char* path : {"/ok", "/empty"}) {
        auto request = Request::Get(server.Url(path));
        request->SetDownloadHandler(std::make_unique<RefusingHandler>());
        request->Send();
        ASSERT_TRUE(webtest::WaitFor(*request));
        EXPECT_EQ(request->GetResult(), Result::ConnectionError) << path;
        EXPECT_EQ(request->GetError(), "refused status " + std::to_string(request->GetStatusCode())) << path;
    }
}

} // namespace

namespace {

TEST(LoopbackServer, AppliesAFaultToItsCountOfRequestsAndLogsEachOne) {
    testsupport::LoopbackServer server;
    server.Serve("/v", "1.2.3");
    testsupport::Fault failing;
    failing.status = 500;
    // The first two requests get the 500 and the third gets the served content.
    failing.count = 2;
    server.InjectFault("/v", failing);
    std::vector<long> statuses;
    for (int i = 0; i < 3; ++i) {
        auto request = Request::Get(server.Url("/v"));
        request->Send();
        // Waiting before the next request fixes the order in which the fault is used up.
        ASSERT_TRUE(webtest::WaitFor(*request));
        statuses.push_back(request->GetStatusCode());
    }
    EXPECT_EQ(statuses, (std::vector<long>{500, 500, 200}));
    EXPECT_EQ(server.RequestCount("/v"), 3u);
    EXPECT_EQ(server.Requests().back().method, "GET");
}

} // namespace
