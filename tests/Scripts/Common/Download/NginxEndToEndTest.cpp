/*
 * Downloads a 24 MiB file from a real nginx to check that resuming, error pages and an already
 * complete file work with a production server's own range handling. The fixture serves the file
 * from a temporary folder, and the tests are skipped where nginx is not installed. Results are
 * compared on both sides where it matters: the handler's view and the file on one, nginx's access
 * log on the other.
 */
#include "DownloadTestSupport.h"

#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/support/NginxServer.h"
#include "tests/support/TempDir.h"

using downloadtest::PatternBody;
using downloadtest::ReadFile;
using downloadtest::RunFramesUntil;
using downloadtest::WriteFile;

namespace {

constexpr size_t kFileSize = 24 << 20;
constexpr const char* kUrlPath = "/patches/patch.zip";

// Stops taking data once half the file is there, as a cut connection would.
class CuttingHandler : public DownloadHandlerFileRange {
public:
    CuttingHandler(const std::string& path, web::Request& request, int64_t cutAt)
        : DownloadHandlerFileRange(path, request, downloadtest::AnyRoom), cutAt(cutAt) {}

    // The base class stores the chunk first, so the one that reaches cutAt is kept and the
    // transfer is refused only afterwards. The file therefore ends at cutAt or somewhat beyond it.
    bool ReceiveData(const uint8_t* data, size_t length) override {
        return DownloadHandlerFileRange::ReceiveData(data, length) && CurrentSize() < cutAt;
    }

private:
    int64_t cutAt;
};

class NginxEndToEndTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (testsupport::NginxServer::Executable().empty()) {
            // Skipping here also keeps the test body from running, which would otherwise use a
            // null server.
            GTEST_SKIP() << "nginx is not installed";
        }
        std::filesystem::create_directories(dir / "served" / "patches");
        WriteFile(dir / "served" / "patches" / "patch.zip", body);
        server = std::make_unique<testsupport::NginxServer>(dir / "served");
        ASSERT_TRUE(server->IsRunning()) << server->GetError();
    }

    // Sends and runs frames until done (at most 20 seconds).
    static void Run(web::Request& request) {
        // A failed ASSERT in this helper leaves the helper and not the calling test, so the checks
        // after the call still run.
        request.Send();
        ASSERT_TRUE(RunFramesUntil([&] { return request.IsDone(); }, std::chrono::seconds(20)));
    }

    const std::string body = PatternBody(kFileSize);
    testsupport::TempDir dir;
    // Declared after dir, so the server is destroyed before the folder it serves from.
    std::unique_ptr<testsupport::NginxServer> server;
    const std::filesystem::path target = dir / "patch.zip";
};

} // namespace

TEST_F(NginxEndToEndTest, DownloadCutInTheMiddleResumesToTheSameBytes) {
    auto first = web::Request::Get(server->Url(kUrlPath));
    first->SetTimeout(20);
    first->SetDownloadHandler(std::make_unique<CuttingHandler>(target.string(), *first, kFileSize / 2));
    Run(*first);
    EXPECT_EQ(first->GetResult(), web::Result::ConnectionError);
    const int64_t kept = static_cast<int64_t>(std::filesystem::file_size(target));
    // The exact cut depends on chunk sizes, so later checks use the measured length in place of
    // half the file.
    ASSERT_GE(kept, static_cast<int64_t>(kFileSize / 2));
    ASSERT_LT(kept, static_cast<int64_t>(kFileSize));

    downloadtest::RangeDownload second(server->Url(kUrlPath), target, 20);
    Run(*second.request);
    EXPECT_EQ(second.request->GetResult(), web::Result::Success) << second.request->GetError();
    EXPECT_EQ(second.request->GetStatusCode(), 206);
    // Only the missing part may travel: with 12600000 bytes kept, 12565824 remain of 25165824.
    EXPECT_EQ(second.request->GetDownloadedBytes(), static_cast<int64_t>(kFileSize) - kept);
    EXPECT_EQ(second.handler->FileSize(), static_cast<int64_t>(kFileSize));
    // Compared as a bool so that a mismatch does not print two 24 MiB strings.
    EXPECT_TRUE(ReadFile(target) == body) << "the resumed file differs from the served one";

    const auto requests = server->WaitForAccessLog(2, std::chrono::seconds(5));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].range, "bytes=0-");
    EXPECT_EQ(requests[1].range, "bytes=" + std::to_string(kept) + "-");
    EXPECT_EQ(requests[1].status, 206);
    EXPECT_EQ(requests[1].bodyBytesSent, static_cast<int64_t>(kFileSize) - kept);
}

TEST_F(NginxEndToEndTest, ErrorPageNeverReachesThePartialFile) {
    const std::string partial = body.substr(0, 1000);
    WriteFile(target, partial);
    downloadtest::RangeDownload download(server->Url("/patches/missing.zip"), target, 20);
    Run(*download.request);
    EXPECT_EQ(download.request->GetResult(), web::Result::ProtocolError);
    EXPECT_EQ(download.request->GetStatusCode(), 404);
    // The page's bytes count as downloaded although none of them may be written, so this proves
    // there was something to keep out.
    EXPECT_GT(download.request->GetDownloadedBytes(), 0) << "nginx sends an error page";
    EXPECT_EQ(ReadFile(target), partial);
}

TEST_F(NginxEndToEndTest, CompleteFileAsksPastTheEndAndIsAFinishedDownload) {
    WriteFile(target, body);
    downloadtest::RangeDownload download(server->Url(kUrlPath), target, 20);
    Run(*download.request);
    EXPECT_EQ(download.request->GetResult(), web::Result::Success) << download.request->GetError();
    // The request starts at offset 25165824, one past the last byte, and nginx answers 416 with
    // the total size. That total equals the local length, which turns the error status into
    // success.
    EXPECT_EQ(download.request->GetStatusCode(), 416);
    EXPECT_EQ(download.handler->FileSize(), static_cast<int64_t>(kFileSize));
    EXPECT_FLOAT_EQ(download.handler->DownloadProgress(), 1.0f);
    EXPECT_TRUE(ReadFile(target) == body);
}
