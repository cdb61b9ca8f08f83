/*
 * Drives the camera editing panel by firing button clicks and Escape key changes, then checks the
 * panel, the camera controller's edit flag and the visibility of the shared GRoot. The fixture
 * builds a small UI package, a main camera with its controller, and a panel object, and runs a
 * frame before a test body starts. Clicks act at once, while key input and the closing of the
 * panel are checked after a frame. Several tests destroy the camera, the controller or the editor
 * first and then use what is left.
 */
#include "Scripts/Developer/UICameraEditor.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/GRoot.h"
#include "Platform/UI/UIComponents.h"
#include "Platform/UI/UIPackage.h"
#include "Platform/UI/UIPanel.h"
#include "Scripts/Common/Components/Camera/CameraController.h"
#include "Scripts/Developer/DeveloperComponentTypes.h"
#include "Scripts/Developer/DeveloperTexts.h"
#include "tests/Platform/UI/StageFixture.h"

#include <nlohmann/json.hpp>

#include <span>
#include <string>

namespace {

using engine::SceneObject;
namespace texts = developer_texts;

// The child names equal the editor's button fields that the tests read, and "CameraPanel" is the
// component name given to the UIPanel in SetUp. Renaming one side alone leaves the panel or a
// button unresolved.
const std::string Package = R"({"items": [
    {"type": "component", "name": "CameraPanel", "width": 400, "height": 300, "children": [
        {"type": "component", "name": "editOffButton", "control": "button", "width": 80, "height": 30},
        {"type": "component", "name": "editOnButton", "control": "button", "x": 100, "width": 80, "height": 30},
        {"type": "component", "name": "hideButton", "control": "button", "x": 200, "width": 80, "height": 30},
        {"type": "component", "name": "closeButton", "control": "button", "x": 300, "width": 80, "height": 30}]}
]})";

class UICameraEditorTest : public ui::test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        std::string error;
        auto package = ui::UIPackage::Parse(
            "Dev", "Dev", std::span(reinterpret_cast<const uint8_t*>(Package.data()), Package.size()), error);
        ASSERT_NE(package, nullptr) << error;
        ui::UIPackage::AddPackage(package);
        SceneObject* cameraObject = SceneObject::Create("main camera");
        // The object stays inactive until its tag and both components are in place, so activation
        // meets a complete main camera. The panel object below follows the same order, with its
        // package and component names set before it is activated.
        cameraObject->SetActive(false);
        cameraObject->SetTag(render::Camera::GetMainCameraTag());
        cameraObject->AddComponent<render::Camera>();
        controller = cameraObject->AddComponent<CameraController>();
        cameraObject->SetActive(true);
        panelObject = SceneObject::Create("camera panel");
        panelObject->SetActive(false);
        auto* panel = panelObject->AddComponent<ui::UIPanel>();
        panel->SetPackageName("Dev");
        panel->SetComponentName("CameraPanel");
        editor = panelObject->AddComponent<UICameraEditor>();
        panelObject->SetActive(true);
        engine::World::RunFrame(1.0f / 60.0f);
    }
    void TearDown() override {
        // Tweens are killed while the UI they may be animating still exists; the packages and the
        // stage go afterwards.
        tween::TweenManager::Instance().KillAll();
        ui::UIPackage::RemoveAllPackages();
        StageTest::TearDown();
    }
    // Changes the state of Escape and then runs one frame that can see the change. A full key
    // stroke therefore takes two calls, true and then false.
    static void KeyFrame(bool down) {
        if (down)
            engine::Input::PressKey(engine::KeyCode::Escape);
        else
            engine::Input::ReleaseKey(engine::KeyCode::Escape);
        engine::World::RunFrame(1.0f / 60.0f);
    }

    CameraController* controller = nullptr;
    SceneObject* panelObject = nullptr;
    UICameraEditor* editor = nullptr;
};

TEST_F(UICameraEditorTest, ButtonsSwitchEditRotationAndClosingRestoresTheGame) {
    ASSERT_TRUE(editor->panelRoot);
    ASSERT_TRUE(editor->editOnButton && editor->editOffButton && editor->hideButton && editor->closeButton);
    // The game's own UI root is hidden for as long as the editor is open; the last check of this
    // test expects it back.
    EXPECT_FALSE(ui::GRoot::Instance().IsVisible());
    editor->editOnButton->FireClick();
    EXPECT_TRUE(controller->IsEditRotation);
    editor->editOffButton->FireClick();
    EXPECT_FALSE(controller->IsEditRotation);
    // Edit rotation is switched on again so that closing has something to undo. Without this click
    // the later check for false would pass even if closing left the flag alone.
    editor->editOnButton->FireClick();
    // The Ref is taken before the close, because it tests false once its object is destroyed,
    // whereas the raw panelObject pointer would simply dangle.
    const engine::Ref<SceneObject> panel(panelObject);
    editor->closeButton->FireClick();
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(controller->IsEditRotation);
    EXPECT_TRUE(ui::GRoot::Instance().IsVisible());
}

TEST_F(UICameraEditorTest, BackKeyBringsTheHiddenPanelBackOnly) {
    // A complete stroke with the panel showing must change nothing.
    KeyFrame(true);
    KeyFrame(false);
    EXPECT_FALSE(editor->isHidden);
    EXPECT_TRUE(editor->panelRoot->IsVisible());
    editor->hideButton->FireClick();
    EXPECT_TRUE(editor->isHidden);
    EXPECT_FALSE(editor->panelRoot->IsVisible());
    // The press alone leaves the panel hidden; it comes back in the frame that sees the release.
    KeyFrame(true);
    EXPECT_TRUE(editor->isHidden);
    KeyFrame(false);
    EXPECT_FALSE(editor->isHidden);
    EXPECT_TRUE(editor->panelRoot->IsVisible());
}

TEST_F(UICameraEditorTest, WithoutAMainCameraTheSwitchDoesNothing) {
    // Destroying the whole camera object leaves the static switch with no controller to find, and
    // the call must simply return. Removing the panel afterwards still has to show the UI root
    // again.
    engine::Object::DestroyImmediate(&controller->GetSceneObject());
    UICameraEditor::SetEditRotation(true);
    engine::Object::DestroyImmediate(panelObject);
    EXPECT_TRUE(ui::GRoot::Instance().IsVisible());
}

TEST_F(UICameraEditorTest, ButtonsPressedAfterTheEditorOrControllerIsGoneDoNothing) {
    // The buttons are copied out as Refs now, because the editor that holds them is destroyed
    // below and its fields can't be read after that.
    const engine::Ref<ui::GButton> on = editor->editOnButton;
    const engine::Ref<ui::GButton> hide = editor->hideButton;
    const engine::Ref<ui::GButton> close = editor->closeButton;
    const engine::Ref<SceneObject> panel(panelObject);
    // This removes the controller component and keeps the camera object. The first click then has
    // an editor but no controller, and the later clicks have neither.
    engine::Object::DestroyImmediate(controller);
    on->FireClick();
    engine::Object::DestroyImmediate(editor);
    EXPECT_TRUE(ui::GRoot::Instance().IsVisible());
    on->FireClick();
    hide->FireClick();
    close->FireClick();
    engine::World::RunFrame(1.0f / 60.0f);
    // The panel object outlives its editor component, so a click on close after the editor has
    // gone must not destroy it.
    EXPECT_TRUE(panel);
}

TEST_F(UICameraEditorTest, ATemplatePlacesThePanel) {
    // The template names its components by string, so both sets of types are registered before
    // Instantiate looks them up.
    RegisterDeveloperComponentTypes();
    ui::RegisterUIComponents();
    const nlohmann::json document = {
        {"name", "camera panel"},
        {"components",
         {{{"type", "UIPanel"}, {"fields", {{"packageName", "Dev"}, {"componentName", "CameraPanel"}}}},
          {{"type", texts::kUICameraEditor}, {"fields", {{texts::kIsHidden, false}}}}}}};
    // This creates a second panel beside the fixture's one. The click below goes through the new
    // editor, yet it must reach the same controller.
    SceneObject* object = engine::Instantiate(document);
    ASSERT_NE(object, nullptr);
    engine::World::RunFrame(1.0f / 60.0f);
    auto* placed = object->GetComponent<UICameraEditor>();
    ASSERT_NE(placed, nullptr);
    ASSERT_TRUE(placed->editOnButton);
    placed->editOnButton->FireClick();
    EXPECT_TRUE(controller->IsEditRotation);
}

} // namespace
