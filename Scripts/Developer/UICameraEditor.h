#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/GButton.h"
#include "Platform/UI/GComponent.h"

#include <utility>
#include <vector>

// Developer panel: switches the main camera's edit rotation and hides the game's UI while open.
// Lives on an object with a UIPanel, whose component holds the four buttons.
class UICameraEditor : public engine::Component {
public:
    engine::Ref<ui::GComponent> panelRoot;
    engine::Ref<ui::GButton> editOffButton;
    engine::Ref<ui::GButton> editOnButton;
    engine::Ref<ui::GButton> hideButton;
    engine::Ref<ui::GButton> closeButton;
    bool isHidden = false;

    static void SetEditRotation(bool on);
    void SetPanelHidden(bool hidden);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<ui::GButton> Bind(const char* childName, ui::GButton::ClickHandler handler);

    std::vector<std::pair<engine::Ref<ui::GButton>, ui::GButton::ListenerId>> listeners;
};
