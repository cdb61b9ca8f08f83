/*
 * Registers the scene panel as a component with two fields, the package name and the component
 * name, each going through the panel's getter and setter.
 */
#include "Platform/UI/UIComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/UI/UIPanel.h"
#include "Platform/UI/UITexts.h"

namespace ui {

void RegisterUIComponents() {
    engine::ComponentType<UIPanel>(std::string(texts::ComponentPanel))
        .Field(std::string(texts::FieldPackageName), &UIPanel::GetPackageName, &UIPanel::SetPackageName)
        .Field(std::string(texts::FieldComponentName), &UIPanel::GetComponentName,
               &UIPanel::SetComponentName);
}

} // namespace ui
