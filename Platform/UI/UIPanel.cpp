/*
 * Makes the panel's component on first need, from OnEnable or GetUI, and puts the container
 * holding it on and off the stage.
 */
#include "Platform/UI/UIPanel.h"

#include "Platform/UI/Stage.h"
#include "Platform/UI/UIPackage.h"

namespace ui {

UIPanel::UIPanel() : container(std::make_shared<GComponent>()) {}

void UIPanel::CreateUI() {
    if (ui || packageName.empty() || componentName.empty())
        return;
    auto created = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject(packageName, componentName));
    // A missing item or one that is no GComponent leaves ui null, so the next call tries again.
    if (!created)
        return;
    ui = std::move(created);
    container->AddChild(ui);
}

GComponent* UIPanel::GetUI() {
    CreateUI();
    return ui.get();
}

void UIPanel::OnEnable() {
    CreateUI();
    Stage::Instance().AddContainer(container);
}

void UIPanel::OnDisable() {
    Stage::Instance().RemoveContainer(container.get());
}

void UIPanel::OnDestroy() {
    Stage::Instance().RemoveContainer(container.get());
    container->Dispose();
    ui.reset();
}

} // namespace ui
