/*
 * Follows the photo picker from permission check to Java bridge call and counts the calls to see
 * what was opened. An open call returns 0 at once and continues in a routine, so the tests step
 * frames before they look. With the permission held, the bridge is called one frame later;
 * otherwise a request stays pending until the test answers it. Denials reach the Lua scripts as
 * events read back through Received, and a bridge failure inside the routine ends up in the log.
 */
#include "Scripts/Common/Platform/PhotoPicker.h"

#include "Platform/Java/JavaException.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Scripts/Common/Platform/PlatformLua.h"
#include "tests/Scripts/Common/SDK/ServiceFixture.h"

namespace {

using servicetest::Received;
namespace bridge = java::bridge;
namespace photo = native_texts::photo;
namespace permission_texts = native_texts::permission;

class PhotoPickerTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        environment = StartScripts();
        picker = PhotoPicker::Instance();
    }

    // Calls add up within a test unless the Java call log is cleared, which is why the second
    // gallery opening below reads 2.
    size_t Opened(std::string_view method) const { return CallsOf(method).size(); }

    // Owned here so that the scripts stay alive through the test body and can record the events
    // that Received reads.
    std::unique_ptr<lua::Environment> environment;
    PhotoPicker* picker = nullptr;
    // Held as std::string so that tests can join them to event names and log suffixes with +.
    const std::string camera{photo::kCameraPermission};
    const std::string storage{photo::kReadStoragePermission};
};

TEST_F(PhotoPickerTest, AGrantedCameraOpensOneFrameLaterWithoutALogLine) {
    sdk::Permissions::Grant(camera);
    // Drops what setup and the grant may have logged, so the empty log at the end speaks for the
    // picker alone.
    log.Clear();
    EXPECT_EQ(picker->OpenCamera(), 0);
    EXPECT_EQ(Opened(bridge::kOpenCamera), 0u);
    Frames(1);
    EXPECT_EQ(Opened(bridge::kOpenCamera), 1u);
    // Three further frames show that the routine ended after one opening and does not repeat it.
    Frames(3);
    EXPECT_EQ(Opened(bridge::kOpenCamera), 1u);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(sdk::Permissions::Pending().empty());
}

TEST_F(PhotoPickerTest, APermissionGrantedInTheDialogOpensWithoutAnotherCall) {
    struct Row {
        const char* name;
        std::function<int32_t(PhotoPicker&)> open;
        std::string permission;
        std::string_view method;
        std::string_view suffix;
        // The gallery row uses level 32 because from 33 on it asks for no permission, and there
        // would be no dialog to answer. The camera asks at 33 as well.
        int32_t apiLevel;
    };
    const std::vector<Row> rows = {
        {"camera", [](PhotoPicker& p) { return p.OpenCamera(); }, camera, bridge::kOpenCamera,
         permission_texts::kCameraGrantedSuffix, 33},
        {"gallery", [](PhotoPicker& p) { return p.OpenGallery(); }, storage, bridge::kOpenGallery,
         permission_texts::kGalleryGrantedSuffix, 32},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A grant left from the previous row would skip the dialog, and old bridge calls would
        // blur the counts.
        sdk::Permissions::Reset();
        java::Runtime::ClearLog();
        bridge->SetResult(bridge::kGetApiLevel, java::Result::Int(row.apiLevel));
        EXPECT_EQ(row.open(*picker), 0);
        ASSERT_EQ(sdk::Permissions::Pending(), std::vector<std::string>{row.permission});
        sdk::Permissions::Answer(row.permission, sdk::PermissionAnswer::Granted);
        // The first frame runs the granted handler, which writes the log line. The opening it
        // starts waits one frame more, hence a count of 0 here and 1 after the next frame.
        Frames(1);
        EXPECT_TRUE(log.Contains(engine::LogType::Info, row.permission + std::string(row.suffix)));
        EXPECT_EQ(Opened(row.method), 0u);
        Frames(1);
        EXPECT_EQ(Opened(row.method), 1u);
        EXPECT_TRUE(sdk::Permissions::Pending().empty());
    }
    // The picker handles a grant itself, so the scripts hear of none.
    EXPECT_TRUE(Received(*environment).empty());
}

TEST_F(PhotoPickerTest, BothDenialsReachTheScriptsAsOneEventAndOpenNothing) {
    for (auto answer : {sdk::PermissionAnswer::Denied, sdk::PermissionAnswer::DeniedForGood}) {
        sdk::Permissions::Reset();
        // DoString gives back an error if the chunk fails, so false means it ran. Emptying the
        // list lets each round show just its own event.
        ASSERT_FALSE(environment->DoString("received = {}", "=clear"));
        picker->OpenCamera();
        sdk::Permissions::Answer(camera, answer);
        Frames(3);
        EXPECT_EQ(Received(*environment), std::vector<std::string>{"OnPermissionDenied|" + camera});
    }
    // The scripts cannot tell the two denials apart, but the log can: each has its own suffix.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, camera + std::string(permission_texts::kDeniedSuffix)));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Info, camera + std::string(permission_texts::kDeniedForGoodSuffix)));
    EXPECT_EQ(Opened(bridge::kOpenCamera), 0u);
}

TEST_F(PhotoPickerTest, AGrantThatDoesNotHoldIsReportedOnceInsteadOfAskingAgain) {
    picker->OpenCamera();
    sdk::Permissions::Answer(camera, sdk::PermissionAnswer::Granted);
    // Withdrawn before the granted handler runs.
    sdk::Permissions::Revoke(camera);
    // The granted handler checks the permission again, finds it gone and reports a denial. Asking
    // anew would leave a request pending here, and could go round without end.
    Frames(5);
    EXPECT_TRUE(sdk::Permissions::Pending().empty());
    EXPECT_EQ(Received(*environment), std::vector<std::string>{"OnPermissionDenied|" + camera});
    EXPECT_EQ(Opened(bridge::kOpenCamera), 0u);
}

TEST_F(PhotoPickerTest, TheGalleryNeedsNoPermissionFromApiLevel33) {
    bridge->SetResult(bridge::kGetApiLevel, java::Result::Int(33));
    picker->OpenGallery();
    EXPECT_TRUE(sdk::Permissions::Pending().empty());
    Frames(1);
    EXPECT_EQ(Opened(bridge::kOpenGallery), 1u);

    bridge->SetResult(bridge::kGetApiLevel, java::Result::Int(32));
    // At level 32 the storage permission counts again. It is granted beforehand, so this opening
    // needs no dialog either.
    sdk::Permissions::Grant(storage);
    picker->OpenGallery();
    EXPECT_TRUE(sdk::Permissions::Pending().empty());
    Frames(1);
    EXPECT_EQ(Opened(bridge::kOpenGallery), 2u);
}

TEST_F(PhotoPickerTest, BridgeFailuresReachTheCallerOrEndTheRoutine) {
    bridge->SetFailure(bridge::kGetApiLevel, java::JavaException(java::FailureKind::Raised, "no api"));
    // The API level is read before the routine starts, so this failure still has a caller to
    // reach.
    EXPECT_THROW(picker->OpenGallery(), java::JavaException);
    EXPECT_THROW(picker->GetAndroidVersion(), java::JavaException);
    bridge->SetFailure(bridge::kOpenAppSettings,
                       java::JavaException(java::FailureKind::Raised, "no settings"));
    EXPECT_THROW(picker->OpenAppSettings(), java::JavaException);

    sdk::Permissions::Grant(camera);
    bridge->SetFailure(bridge::kOpenCamera, java::JavaException(java::FailureKind::Raised, "camera busy"));
    // The camera is opened inside the routine, after OpenCamera has returned. No caller is left to
    // catch the exception, so it ends the routine and its text goes to the log.
    picker->OpenCamera();
    Frames(2);
    EXPECT_TRUE(log.Contains("camera busy"));
    // Java handles must be released on the failing paths too.
    EXPECT_EQ(java::Runtime::LiveHandles(), 0);
}

TEST_F(PhotoPickerTest, OverlappingFlowsAndThePhotoSelectedCall) {
    sdk::Permissions::Grant(camera);
    // Each call runs a flow of its own; the second neither replaces the first nor joins it, so one
    // frame gives two openings.
    picker->OpenCamera();
    picker->OpenCamera();
    picker->OnPhotoSelected();
    picker->SetAvatarPath("/data/avatars");
    // The selection also waits a frame, so the avatar path is set before the bridge hears of the
    // photo. OpenAppSettings below reaches the bridge with no frame in between.
    EXPECT_EQ(Opened(bridge::kPhotoSelected), 0u);
    Frames(1);
    EXPECT_EQ(Opened(bridge::kOpenCamera), 2u);
    EXPECT_EQ(Opened(bridge::kPhotoSelected), 1u);
    picker->OpenAppSettings();
    EXPECT_EQ(Opened(bridge::kOpenAppSettings), 1u);
}

TEST_F(PhotoPickerTest, ScriptsUseTheSingletonInstance) {
    lua::Environment script;
    BindPhotoPicker(script);
    bridge->SetResult(bridge::kGetApiLevel, java::Result::Int(34));
    // The results are left global so that the test can read them, while the local picker ends with
    // the chunk. Level 34 is past the limit of 32 for the storage permission, so the gallery opens
    // without a dialog.
    ASSERT_FALSE(script.DoString("local picker = Native.PhotoPicker.Instance\n"
                                 "level, result = picker:GetAndroidVersion(), picker:OpenGallery()",
                                 "=script"));
    EXPECT_EQ(script.Global().Get("level").AsInteger(), 34);
    EXPECT_EQ(script.Global().Get("result").AsInteger(), 0);
    Frames(1);
    EXPECT_EQ(Opened(bridge::kOpenGallery), 1u);
}

} // namespace
