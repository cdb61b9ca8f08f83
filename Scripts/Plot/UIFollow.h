#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

namespace ui {
class GComponent;
class UIPanel;
} // namespace ui

// Keeps the UI panel on its object at the main camera's screen point of the parent object.
class UIFollow : public engine::Component {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<ui::UIPanel> panel;
    engine::Ref<ui::GComponent> view;
    engine::Ref<engine::Transform> target;
};
