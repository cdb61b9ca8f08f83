/*
 * Requests file URLs and checks that they read files under the builtin folder and nothing else.
 * The fixture prepares two temporary folders, one registered as the builtin folder and one outside
 * it, and joins them with a symbolic link. Its Get helper sends a request and drains until it is
 * done, so the tests inspect a finished request.
 */
#include "RecordingHandler.h"

#include "Platform/Web/FileUrl.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using web::Result;

namespace {

class FileUrls : public ::testing::Test {
protected:
    void SetUp() override {
        // The space in the name makes the URL need escaping, so MakeFileUrl and the reader must
        // agree on it.
        std::filesystem::create_directories(builtin / "sub dir");
        std::ofstream(builtin / "sub dir" / "config.json") << "{\"v\":1}";
        std::ofstream(outside / "secret.txt") << "secret";
        std::filesystem::create_symlink(outside.Path(), builtin / "link");
        web::SetBuiltinFolder(builtin.Path());
    }
    // The builtin folder is set through a free function and would outlast the fixture, so it is
    // cleared before the temporary folders are removed.
    void TearDown() override { web::SetBuiltinFolder({}); }

    std::unique_ptr<web::Request> Get(const std::string& url) {
        auto request = web::Request::Get(url);
        request->Send();
        // An ASSERT macro cannot be used here because it returns no value.
        EXPECT_TRUE(webtest::WaitFor(*request));
        return request;
    }

    testsupport::TempDir builtin;
    testsupport::TempDir outside;
};

TEST_F(FileUrls, ReadFilesOfTheBuiltinFolder) {
    auto request = Get(web::MakeFileUrl(builtin / "sub dir" / "config.json"));
    EXPECT_EQ(request->GetResult(), Result::Success) << request->GetError();
    EXPECT_EQ(request->GetText(), "{\"v\":1}");
}

TEST_F(FileUrls, RefuseEverythingOutsideIt) {
    const std::string root = web::MakeFileUrl(builtin.Path());
    // Covers a direct path, plain and percent-encoded parent steps, the link, an unrelated
    // absolute path, and a foreign host in front of a file that does exist in the folder.
    const std::string cases[] = {
        web::MakeFileUrl(outside / "secret.txt"),
        root + "/../" + outside.Path().filename().string() + "/secret.txt",
        root + "/%2e%2e/" + outside.Path().filename().string() + "/secret.txt",
        root + "/link/secret.txt",
        "file:///etc/passwd",
        "file://otherhost" + builtin.Path().string() + "/sub%20dir/config.json",
    };
    for (const std::string& url : cases) {
        auto request = Get(url);
        EXPECT_EQ(request->GetResult(), Result::ConnectionError) << url;
        EXPECT_EQ(request->GetText(), "") << url;
    }
}

TEST_F(FileUrls, AMissingFileIsAConnectionError) {
    auto request = Get(web::MakeFileUrl(builtin / "absent.json"));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_FALSE(request->GetError().empty());
}

TEST_F(FileUrls, AreRefusedWhileNoBuiltinFolderIsSet) {
    // Undoes the setting from SetUp while the file stays on disk, so the refusal can only come
    // from the missing folder.
    web::SetBuiltinFolder({});
    auto request = Get(web::MakeFileUrl(builtin / "sub dir" / "config.json"));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
}

} // namespace
