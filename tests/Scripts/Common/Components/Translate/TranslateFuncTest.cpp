/*
 * Checks the translation client against a real HTTP server on the loopback interface. A Translate
 * call signs and posts a request, the answer returns through the engine's dispatcher while frames
 * run, and the callback stores it in the fixture. The clock is replaced so that timestamps and
 * signatures are predictable. Since the network works in real time, tests pump frames until a
 * condition holds. Refused configurations log an error, failed requests an info line, and TearDown
 * checks after each test that no key material reached the log.
 */
#include "Scripts/Common/Components/Translate/TranslateFunc.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Components/Translate/TranslateLua.h"
#include "Scripts/Common/SDK/NativeServiceTexts.h"
#include "Scripts/GameLaunch/AppConfig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>

namespace {

namespace texts = native_texts::translate;
using namespace std::chrono_literals;

// The expected signatures below hold for this millisecond, so they must change together with it.
// The 123 ms would expose a timestamp cut to whole seconds.
constexpr int64_t kNow = 1767052800123; // 2025-12-30 00:00:00.123 UTC
constexpr const char* kPath = "/translate";
// The four texts surround the app id, the language and the timestamp, in that order. The colons
// belong to the texts; the client adds no separators of its own.
const std::array<std::string, 4> kSignTexts = {"sign-one:", ":sign-two:", ":sign-three:", ":sign-four"};
// TearDown searches the log for the middle part of this value, so a changed value needs a changed
// search.
constexpr const char* kHeaderValue = "Bearer header-secret-xyz";
// md5sum of "sign-one:4711:sign-two:fr:sign-three:1767052800123:sign-four"
constexpr const char* kSignFrNow = "0a250424a27562f78a77251d380ea442";
// md5sum of "sign-one:4711:sign-two:fr:sign-three:1767052800124:sign-four"
constexpr const char* kSignFrLater = "bb91dfdf4c7bd9f03944f63fede727c7";

// One call of the callback: the key the caller passed in and the raw response body.
struct Answer {
    std::string ckey;
    std::string text;
};

class TranslateFuncTest : public ::testing::Test {
protected:
    // The world is reset and the dispatcher drained first, so that work left by an earlier test
    // cannot run into this one. The translator is a single shared instance, so its address and
    // keys are set again for each test.
    void SetUp() override {
        engine::World::Reset();
        engine::Dispatcher::Drain();
        // Reads `now` at each call, so a test moves the clock by changing that member.
        engine::WallClock::SetSource([this] { return engine::WallClock::TimePoint(now); });
        server.Serve(kPath, "{\"result\":\"bonjour\"}", "application/json");
        translator = TranslateFunc::Instance();
        translator->serviceUrl = server.Url(kPath);
        translator->Configure(Keys());
    }

    // A complete configuration; the refusal tests start from it and spoil one part.
    static AppConfig Keys() {
        AppConfig config;
        config.TranslateAppId = 4711;
        config.TranslateSignTexts = kSignTexts;
        config.TranslateHeaderValue = kHeaderValue;
        return config;
    }

    // Asks for one translation under the keys: nothing goes out and one error line names the reason.
    void ExpectRefused(const AppConfig& config, std::string_view reason) {
        log.Clear();
        translator->Configure(config);
        translator->Translate("k", "text", "en", "fr", Collect());
        // Gives a request that was wrongly started some frames to go out before the server's count
        // is read.
        for (int i = 0; i < 10; ++i)
            engine::World::RunFrame(0.016f);
        EXPECT_EQ(server.RequestCount(), 0u);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(reason));
        EXPECT_TRUE(answers.empty());
    }

    void TearDown() override {
        // Whatever happened, the log shows no key, header value, signature or body.
        for (const auto& line : log.Lines()) {
            for (const auto& key : kSignTexts)
                EXPECT_EQ(line.message.find(key), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find("header-secret"), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find(kSignFrNow), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find("\"content\""), std::string::npos) << line.message;
        }
        // Pending callbacks and the clock source capture the fixture, so they are dropped here,
        // while its members still exist.
        engine::World::Reset();
        engine::Dispatcher::Drain();
        engine::WallClock::SetSource(nullptr);
    }

    // The callback captures the fixture and must not be called after it is gone.
    TranslateCallback Collect() {
        return [this](const std::string& ckey, const std::string& text) { answers.push_back({ckey, text}); };
    }

    // Runs frames until done() or 10 seconds of real time.
    static bool RunUntil(const std::function<bool()>& done) {
        // The limit is real time because the server answers in real time, whatever the frames'
        // delta says. The condition is tested first, so one that already holds costs no frame; a
        // timeout returns false for the caller to assert.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            engine::World::RunFrame(0.016f);
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    // Waits for `requests` requests at the server and then a few more frames for their completion.
    void Settle(size_t requests) {
        ASSERT_TRUE(RunUntil([&] { return server.RequestCount() >= requests; }));
        // An empty dispatcher can also mean that the answer has not arrived yet. The 20 frames
        // that follow, at least 40 ms, leave time for it.
        ASSERT_TRUE(RunUntil([&] { return engine::Dispatcher::Pending() == 0; }));
        for (int i = 0; i < 20; ++i) {
            engine::World::RunFrame(0.016f);
            std::this_thread::sleep_for(2ms);
        }
    }

    // In the order of arrival at the server, which need not be the order of the calls.
    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests())
            bodies.push_back(request.body);
        return bodies;
    }

    // The digest as the md5sum tool computes it.
    std::string Md5sum(const std::string& text) {
        const auto file = folder / "input.txt";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before md5sum reads it.
        std::ofstream(file, std::ios::binary) << text;
        std::string command = "md5sum '" + file.string() + "'";
        FILE* pipe = popen(command.c_str(), "r");
        char digest[33] = {};
        // The tool prints 32 hex digits and then the file name; only the digits are read. If
        // anything fails the result is empty, which matches no signature.
        const bool read = pipe && fread(digest, 1, 32, pipe) == 32;
        if (pipe)
            pclose(pipe);
        return read ? std::string(digest, 32) : std::string();
    }

    // The replaced clock's current time.
    std::chrono::milliseconds now{kNow};
    testsupport::LoopbackServer server;
    testsupport::TempDir folder;
    TranslateFunc* translator = nullptr;
    std::vector<Answer> answers;
    engine::LogCapture log;
};

TEST_F(TranslateFuncTest, ASignedRequestBringsTheAnswerBackWithTheCallersKey) {
    translator->Translate("chat-17", "hello", "en", "fr", Collect());
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].ckey, "chat-17");
    EXPECT_EQ(answers[0].text, "{\"result\":\"bonjour\"}");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, kPath);
    EXPECT_EQ(requests[0].headers.Get(texts::kHeaderName), kHeaderValue);
    // Compared as a whole string, which fixes the order of the members and the absence of spaces
    // as well as their values.
    EXPECT_EQ(requests[0].body, std::string("{\"appId\":4711,\"timestamp\":1767052800123,\"language\":\"fr\","
                                            "\"content\":\"hello\",\"sign\":\"") +
                                    kSignFrNow + "\"}");

    // The service's side: the signature recomputed from the body and the keys.
    const auto body = nlohmann::json::parse(requests[0].body);
    // Rebuilds the signed text from what was actually sent and has the md5sum tool digest it, so
    // the check does not depend on the client's own hashing.
    const std::string input = kSignTexts[0] + std::to_string(body["appId"].get<int>()) + kSignTexts[1] +
                              body["language"].get<std::string>() + kSignTexts[2] +
                              std::to_string(body["timestamp"].get<int64_t>()) + kSignTexts[3];
    EXPECT_EQ(Md5sum(input), body["sign"].get<std::string>());
}

TEST_F(TranslateFuncTest, TheSignatureCoversLanguageAndTimeButNotTextOrSourceLanguage) {
    translator->Translate("a", "same text", "en", "fr", Collect());
    translator->Translate("b", "same text", "ja", "fr", Collect());
    translator->Translate("c", "other text", "en", "fr", Collect());
    // The first three requests keep the old millisecond although none has been sent by a frame
    // yet: the timestamp is taken inside the Translate call.
    now += 1ms;
    translator->Translate("d", "same text", "en", "fr", Collect());
    Settle(4);

    auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 4u);
    std::vector<nlohmann::json> parsed;
    for (const auto& body : bodies)
        parsed.push_back(nlohmann::json::parse(body));
    // Parallel requests may arrive in any order. Sorting by time and then content puts c first, a
    // and b next, and d last.
    std::sort(parsed.begin(), parsed.end(), [](auto& x, auto& y) {
        return std::tie(x["timestamp"], x["content"]) < std::tie(y["timestamp"], y["content"]);
    });
    // Same millisecond: identical bodies whatever the source language, the same sign for another text.
    EXPECT_EQ(parsed[0]["content"], "other text");
    EXPECT_EQ(parsed[1], parsed[2]);
    EXPECT_EQ(parsed[0]["sign"], kSignFrNow);
    EXPECT_EQ(parsed[1]["sign"], kSignFrNow);
    EXPECT_EQ(parsed[3]["timestamp"], kNow + 1);
    EXPECT_EQ(parsed[3]["sign"], kSignFrLater);
    // The answers travel back through the dispatcher; under load they may take longer than Settle.
    EXPECT_TRUE(RunUntil([&] { return answers.size() == 4u; }));
}

// The text mixes a two-byte character, quotes, a line break and a lone 0xFF. The last is not valid
// UTF-8 and must arrive as the replacement character EF BF BD, with the rest unchanged.
TEST_F(TranslateFuncTest, TheBodyIsFiveMembersOfValidUtf8) {
    translator->Translate("k", "caf\xC3\xA9 \"quoted\"\n\xFF end", "en", "fr", nullptr);
    Settle(1);
    ASSERT_EQ(Bodies().size(), 1u);
    const std::string body = Bodies()[0];
    // Looks for a space from the signature member to the end, a stretch that holds no user text.
    EXPECT_EQ(body.find(' ', body.find("\"sign\"")), std::string::npos);
    const auto parsed = nlohmann::json::parse(body);
    // The plain json type sorts its keys, so the order of the members can be seen only through
    // ordered_json.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(body);
    std::vector<std::string> order;
    for (const auto& [key, value] : ordered.items())
        order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"appId", "timestamp", "language", "content", "sign"}));
    EXPECT_EQ(parsed["content"], "caf\xC3\xA9 \"quoted\"\n\xEF\xBF\xBD end");
    // No callback: the request completes silently.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TranslateFuncTest, FailedRequestsAreLoggedAndNeverAnswered) {
    struct Row {
        const char* name;
        testsupport::Fault fault;
    };
    testsupport::Fault notFound;
    notFound.status = 404;
    testsupport::Fault serverError;
    serverError.status = 500;
    testsupport::Fault cut;
    // Announces more bytes than the body has, so the connection ends before the response is
    // complete.
    cut.contentLength = "1000";
    testsupport::Fault silent;
    // Longer than the one-second timeout set below, so the client gives up first.
    silent.stall = 3s;
    translator->requestTimeoutSeconds = 1;
    for (const Row& row :
         {Row{"404", notFound}, Row{"500", serverError}, Row{"cut short", cut}, Row{"no answer", silent}}) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, since the wait below ends at the first info line and must not find
        // the previous row's.
        log.Clear();
        server.ClearLog();
        server.InjectFault(kPath, row.fault);
        translator->Translate("k", "text", "en", "fr", Collect());
        ASSERT_TRUE(RunUntil([&] { return log.Count(engine::LogType::Info) > 0; }));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogType::Info, texts::kFailurePrefix));
        EXPECT_TRUE(answers.empty());
    }
}

TEST_F(TranslateFuncTest, AnUnreachableServiceIsATransportFailure) {
    {
        // The server lives only in this block. Its address is taken while it runs, and by the time
        // of the request nothing listens there.
        testsupport::LoopbackServer closed;
        translator->serviceUrl = closed.Url(kPath);
    }
    translator->Translate("k", "text", "en", "fr", Collect());
    ASSERT_TRUE(RunUntil([&] { return log.Count(engine::LogType::Info) > 0; }));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, texts::kFailurePrefix));
    EXPECT_TRUE(answers.empty());
}

// A single empty key is enough to refuse the call. As no row sends anything, the server's request
// count stays 0 through the whole loop.
TEST_F(TranslateFuncTest, WithoutEveryKeyNothingIsSent) {
    struct Case {
        const char* name;
        std::function<void(AppConfig&)> unset;
    };
    const Case cases[] = {
        {"no keys at all", [](AppConfig& config) { config = AppConfig(); }},
        {"no app id", [](AppConfig& config) { config.TranslateAppId = 0; }},
        {"no header value", [](AppConfig& config) { config.TranslateHeaderValue.clear(); }},
        {"no first sign text", [](AppConfig& config) { config.TranslateSignTexts[0].clear(); }},
        {"no last sign text", [](AppConfig& config) { config.TranslateSignTexts[3].clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppConfig config = Keys();
        c.unset(config);
        ExpectRefused(config, texts::kNotConfigured);
    }
}

TEST_F(TranslateFuncTest, AHeaderValueThatCouldBreakTheRequestIsRefusedWithoutShowingIt) {
    AppConfig config = Keys();
    // The line break would end the header and start a second one in the request. The error names
    // the header, while TearDown makes sure its value is not in the log.
    config.TranslateHeaderValue = "header-secret\r\nX-Injected: 1";
    ExpectRefused(config, texts::kHeaderName);
}

// The first call's Lua function stores its result in a global that the test polls; the second
// passes nil and expects no answer.
TEST_F(TranslateFuncTest, ScriptsTranslateWithALuaCallback) {
    lua::Environment environment;
    BindTranslateFunc(environment);
    ASSERT_FALSE(
        environment.DoString("Native.TranslateFunc.Instance:Translate('msg-3', 'hello', 'en', 'fr',\n"
                             "  function(key, answer) got = key .. '=' .. answer end)\n"
                             "Native.TranslateFunc.Instance:Translate('msg-4', 'hi', 'en', 'fr', nil)",
                             "=script"));
    ASSERT_TRUE(RunUntil([&] { return !environment.Global().Get("got").IsNil(); }));
    EXPECT_EQ(environment.Global().Get("got").AsString(), "msg-3={\"result\":\"bonjour\"}");
    // Waits for the second request too, so that its completion runs while the Lua environment
    // still exists.
    Settle(2);
}

} // namespace
