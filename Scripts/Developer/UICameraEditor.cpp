/*
 * Start takes the panel from the component's own object, connects four of its buttons by child
 * name and hides the shared UI root. From then on the buttons act through SetEditRotation and
 * SetPanelHidden, and Update brings a hidden panel back. OnDestroy reverses what Start and the
 * buttons changed, using the listener ids that Bind recorded.
 */
#include "Scripts/Developer/UICameraEditor.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/GRoot.h"
#include "Platform/UI/UIPanel.h"
#include "Scripts/Common/Components/Camera/CameraController.h"
#include "Scripts/Developer/DeveloperTexts.h"
#include "Scripts/LuaHost/Extensions/UIObjectExtension.h"

void UICameraEditor::SetEditRotation(bool on) {
    // The camera is looked up again on every call, so a click acts on the camera that is main at
    // that moment. Without a main camera or a controller the call changes nothing.
    render::Camera* camera = render::Camera::GetMain();
    if (!camera)
        return;
    if (auto* controller = camera->GetSceneObject().GetComponent<CameraController>())
        controller->IsEditRotation = on;
}

void UICameraEditor::SetPanelHidden(bool hidden) {
    isHidden = hidden;
    if (panelRoot)
        panelRoot->SetVisible(!hidden);
}

engine::Ref<ui::GButton> UICameraEditor::Bind(const char* childName, ui::GButton::ClickHandler handler) {
    if (!panelRoot)
        return {};
    engine::Ref<ui::GButton> button(dynamic_cast<ui::GButton*>(panelRoot->GetChild(childName)));
    // The id is stored beside its button because OnDestroy needs both to remove the listener; a
    // child that is absent or no button leaves no entry.
    if (button)
        listeners.emplace_back(button, button->AddClickListener(std::move(handler)));
    return button;
}

void UICameraEditor::Start() {
    namespace texts = developer_texts;
    if (auto* panel = GetSceneObject().GetComponent<ui::UIPanel>())
        panelRoot = engine::Ref<ui::GComponent>(panel->GetUI());
    if (panelRoot)
        UIObjectExtension::MakeFullSafeArea(*panelRoot);
    editOffButton = Bind(texts::kEditOffButton, [](ui::EventContext&) { SetEditRotation(false); });
    editOnButton = Bind(texts::kEditOnButton, [](ui::EventContext&) { SetEditRotation(true); });
    hideButton = Bind(texts::kHideButton, [this](ui::EventContext&) { SetPanelHidden(true); });
    closeButton =
        Bind(texts::kCloseButton, [this](ui::EventContext&) { engine::Object::Destroy(&GetSceneObject()); });
    ui::GRoot::Instance().SetVisible(false);
}

void UICameraEditor::Update() {
    // Hiding the panel hides its buttons too, so the key is the way back.
    if (isHidden && engine::Input::GetKeyUp(engine::KeyCode::Escape))
        SetPanelHidden(false);
}

void UICameraEditor::OnDestroy() {
    // The buttons may outlive this component for the rest of the frame.
    for (auto& [button, id] : listeners)
        if (button)
            button->RemoveClickListener(id);
    listeners.clear();
    ui::GRoot::Instance().SetVisible(true);
    SetEditRotation(false);
}
