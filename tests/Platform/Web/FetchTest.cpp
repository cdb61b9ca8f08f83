/*
 * Checks the blocking web::Fetch, which hands its Response straight back to the calling thread and
 * passes the body to a handler or a string. No test here drains the dispatcher, so a fetch that
 * depended on it could not finish. The cases are a large body on a worker thread, a timeout
 * followed by a 404, and a handler that stops the transfer.
 */
#include "RecordingHandler.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Web/Fetch.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <future>

using namespace std::chrono_literals;
using web::Result;

namespace {

TEST(WebFetch, BlocksOnAWorkerThreadWithoutTheDispatcher) {
    testsupport::LoopbackServer server;
    const std::string body = webtest::PatternBody(3 << 20);
    server.Serve("/data", body);
    web::RequestOptions options;
    options.url = server.Url("/data");
    webtest::RecordingHandler recorder;
    std::thread::id worker;
    // The lambda uses the locals above by reference. The future is declared after them and its
    // destructor waits for the task, so they outlive it even if the assertion below returns early.
    auto done = std::async(std::launch::async, [&] {
        worker = std::this_thread::get_id();
        return web::Fetch(options, recorder);
    });
    ASSERT_EQ(done.wait_for(20s), std::future_status::ready);
    const web::Response response = done.get();
    EXPECT_EQ(response.result, Result::Success);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.downloadedBytes, static_cast<int64_t>(body.size()));
    EXPECT_TRUE(recorder.body == body);
    EXPECT_TRUE(recorder.InOrder());
    // The handler must run on the thread that called Fetch.
    EXPECT_EQ(recorder.thread, worker);
    EXPECT_EQ(engine::Dispatcher::Pending(), 0u);
}

TEST(WebFetch, TimesOutAndReportsProtocolErrors) {
    testsupport::LoopbackServer server;
    server.Serve("/stall", "late");
    testsupport::Fault stall;
    // The stall outlasts the one second timeout, and the 2500 ms bound below lies between the two,
    // so waiting for the late answer would fail the test.
    stall.stall = 3000ms;
    server.InjectFault("/stall", stall);

    web::RequestOptions options;
    options.url = server.Url("/stall");
    options.timeoutSeconds = 1;
    std::string text;
    const auto started = std::chrono::steady_clock::now();
    const web::Response late = web::Fetch(options, text);
    EXPECT_EQ(late.result, Result::ConnectionError);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2500ms);
    EXPECT_NE(late.error.find("timed out"), std::string::npos) << late.error;

    options.url = server.Url("/missing");
    const web::Response missing = web::Fetch(options, text);
    EXPECT_EQ(missing.result, Result::ProtocolError);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_NE(missing.error.find("404"), std::string::npos);
}

TEST(WebFetch, AHandlerThatRefusesDataStopsTheFetch) {
    testsupport::LoopbackServer server;
    server.Serve("/data", webtest::PatternBody(4 << 20));
    web::RequestOptions options;
    options.url = server.Url("/data");
    // Accepts up to 10 bytes in total, so the refusal comes with almost all of the 4 MiB still to
    // be read.
    webtest::RecordingHandler recorder(10);
    const web::Response response = web::Fetch(options, recorder);
    EXPECT_EQ(response.result, Result::ConnectionError);
    EXPECT_EQ(recorder.dataAfterRefusal, 0);
    EXPECT_TRUE(recorder.InOrder());
}

} // namespace
