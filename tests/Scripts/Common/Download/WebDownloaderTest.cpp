/*
 * Tests the downloader that fetches a text or saves a file and reports through a callback. A
 * loopback server plays the remote side, and engine frames are stepped until the callback arrives.
 * Text requests are repeated up to TryCount times, with TimeOut seconds for each, and end in the
 * text or a failure marker. File requests are tried once and are confined to the persistent data
 * folder, which the fixture places inside a temporary folder.
 */
#include "DownloadTestSupport.h"

#include "Platform/Engine/AppInfo.h"
#include "Scripts/Common/Download/DownloadTexts.h"
#include "Scripts/Common/Download/WebDownloader.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <optional>

using namespace std::chrono_literals;
using downloadtest::ReadFile;
using downloadtest::RunFramesUntil;
using testsupport::Fault;

namespace {

constexpr const char* kVersionPath = "/version.json";
constexpr const char* kVersionText = R"({"versions":[]})";
constexpr const char* kFilePath = "/avatar.png";

class WebDownloaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set after the engine fixture is up; file paths given to the downloader are resolved
        // against this folder.
        engine::AppInfo::Current().persistentDataPath = persistent.string();
        server.Serve(kVersionPath, kVersionText, "application/json");
        server.Serve(kFilePath, fileBody);
    }
    void TearDown() override {
        // The engine is torn down first, then the application info is reset so that the temporary
        // path does not leak into other tests.
        EngineTest::TearDown();
        engine::AppInfo::Reset();
    }

    // Runs DownloadText and collects every callback until the first one, within the limit.
    std::vector<std::string> FetchText(const std::string& url, std::chrono::milliseconds limit = 10s) {
        std::vector<std::string> texts;
        WebDownloader::Instance()->DownloadText(url, [&](const std::string& text) { texts.push_back(text); });
        // EXPECT and not ASSERT, because ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(RunFramesUntil([&] { return !texts.empty(); }, limit));
        // A few frames more, to catch a second call.
        for (int frame = 0; frame < 5; ++frame) {
            engine::World::RunFrame(1.0f / 30.0f);
        }
        return texts;
    }

    std::optional<bool> FetchFile(const std::string& path) {
        // Empty until the callback runs, which keeps a reported failure (false) apart from no
        // report at all.
        std::optional<bool> saved;
        int calls = 0;
        WebDownloader::Instance()->DownloadFile(server.Url(kFilePath), path, [&](bool ok) {
            saved = ok;
            ++calls;
        });
        EXPECT_TRUE(RunFramesUntil([&] { return saved.has_value(); }));
        EXPECT_EQ(calls, 1);
        return saved;
    }

    const std::string fileBody = downloadtest::PatternBody(40000);
    testsupport::TempDir dir;
    // The fixture only names this folder and does not create it; the refusal test relies on that.
    const std::filesystem::path persistent = dir / "persistent";
    testsupport::LoopbackServer server;
};

} // namespace

TEST_F(WebDownloaderTest, DefaultsToTwoTriesOfTenSeconds) {
    EXPECT_EQ(WebDownloader::Instance()->TryCount, 2);
    EXPECT_EQ(WebDownloader::Instance()->TimeOut, 10);
}

TEST_F(WebDownloaderTest, TextArrivesOnce) {
    EXPECT_EQ(FetchText(server.Url(kVersionPath)), std::vector<std::string>{kVersionText});
    EXPECT_EQ(server.RequestCount(kVersionPath), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(WebDownloaderTest, FirstTryTimesOutAndTheSecondSucceeds) {
    WebDownloader::Instance()->TimeOut = 1;
    Fault stall;
    // Three seconds outlast the one-second timeout. The fault keeps its default count, so the
    // second request gets the normal answer.
    stall.stall = 3000ms;
    server.InjectFault(kVersionPath, stall);

    EXPECT_EQ(FetchText(server.Url(kVersionPath)), std::vector<std::string>{kVersionText});
    EXPECT_EQ(server.RequestCount(kVersionPath), 2u);
    // A failed try is logged with its URL even though the download succeeds in the end.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, server.Url(kVersionPath)));
}

struct FailingCase {
    const char* name;
    int tryCount;
    Fault fault;
};

// Makes GoogleTest show the row's name in its output.
void PrintTo(const FailingCase& row, std::ostream* out) {
    *out << row.name;
}

class WebDownloaderFailures : public WebDownloaderTest, public ::testing::WithParamInterface<FailingCase> {};

Fault Always(Fault fault) {
    // A count of 0 applies the fault to every request, so later tries fail like the first.
    fault.count = 0;
    return fault;
}

Fault StatusFault(int status) {
    Fault fault;
    fault.status = status;
    return Always(fault);
}

Fault Dropped() {
    Fault fault;
    // The connection is closed before a single byte of the body.
    fault.dropAfter = 0;
    return Always(fault);
}

Fault Stalled() {
    Fault fault;
    // Longer than the one-second timeout the test sets, so the try ends by timing out.
    fault.stall = 2000ms;
    return Always(fault);
}

const FailingCase kFailingCases[] = {
    {"NotFound", 2, StatusFault(404)}, {"ServerError", 2, StatusFault(500)}, {"Dropped", 2, Dropped()},
    {"TimedOut", 2, Stalled()},        {"ThreeTries", 3, StatusFault(500)},  {"OneTry", 1, StatusFault(404)},
};

TEST_P(WebDownloaderFailures, EveryTryFailedGivesTheFailureMarkerOnce) {
    const FailingCase& row = GetParam();
    WebDownloader::Instance()->TryCount = row.tryCount;
    WebDownloader::Instance()->TimeOut = 1;
    server.InjectFault(kVersionPath, row.fault);

    // Comparing the whole list checks the marker and also that the callback came once, not once
    // per try.
    EXPECT_EQ(FetchText(server.Url(kVersionPath)),
              std::vector<std::string>{std::string(download_texts::kTextDownloadFailed)});
    // Requests and logged errors both follow TryCount: the ThreeTries row expects three of each,
    // OneTry one.
    EXPECT_EQ(server.RequestCount(kVersionPath), static_cast<size_t>(row.tryCount));
    EXPECT_EQ(log.Count(engine::LogType::Error), static_cast<size_t>(row.tryCount));
}

INSTANTIATE_TEST_SUITE_P(Faults, WebDownloaderFailures, ::testing::ValuesIn(kFailingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebDownloaderTest, FileIsSavedInsideThePersistentFolder) {
    for (const std::string path : {"avatar.png", "./cache/a.png", "cache/../b.png", "x/y/z.png"}) {
        EXPECT_EQ(FetchFile(path), std::optional<bool>(true)) << path;
        // Dots may appear as long as the result stays inside: cache/../b.png is saved as b.png.
        // Missing subfolders such as x/y are created on the way.
        const auto saved = persistent / std::filesystem::path(path).lexically_normal();
        EXPECT_EQ(ReadFile(saved), fileBody) << path;
        EXPECT_TRUE(log.Contains(engine::LogType::Info, saved.string())) << path;
    }
    EXPECT_EQ(server.RequestCount(kFilePath), 4u);
}

TEST_F(WebDownloaderTest, FailedFileDownloadLeavesNoFile) {
    server.InjectFault(kFilePath, StatusFault(404));
    EXPECT_EQ(FetchFile("avatar.png"), std::optional<bool>(false));
    EXPECT_FALSE(std::filesystem::exists(persistent / "avatar.png"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    // Unlike text, a failed file download is not repeated.
    EXPECT_EQ(server.RequestCount(kFilePath), 1u);
}

TEST_F(WebDownloaderTest, TargetPathsOutsideThePersistentFolderAreRefused) {
    // The place that ../escape.png would reach from the persistent folder, so the existence check
    // at the end covers the climbing paths too.
    const std::string outside = (dir / "escape.png").string();
    // Besides absolute and climbing paths, the list holds ones that name no file: cache/..
    // normalizes to the folder itself, and cache/ ends without a file name.
    const std::string refused[] = {
        outside, "/tmp/escape.png", "../escape.png", "cache/../../escape.png", "./../escape.png", "..", "",
        ".",     "cache/..",        "cache/",        "//escape.png",
    };
    for (const std::string& path : refused) {
        // Cleared for each path so that the count of one error belongs to this path alone.
        log.Clear();
        EXPECT_EQ(FetchFile(path), std::optional<bool>(false)) << path;
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << path;
    }
    // The path is checked before anything else happens: no request goes out, and not even the
    // persistent folder is created.
    EXPECT_EQ(server.RequestCount(kFilePath), 0u);
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(std::filesystem::exists(persistent));
}
