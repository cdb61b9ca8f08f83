#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/UI/GComponent.h"

#include <memory>
#include <string>

namespace ui {

// A scene component that shows a package component on the stage: its container holds the component
// made from packageName/componentName. The container is on the stage while the panel is enabled and
// is disposed with the panel. Its template fields are declared where it is registered.
class UIPanel : public engine::Component {
public:
    UIPanel();

    const std::string& GetPackageName() const { return packageName; }
    void SetPackageName(std::string value) { packageName = std::move(value); }
    const std::string& GetComponentName() const { return componentName; }
    void SetComponentName(std::string value) { componentName = std::move(value); }

    // Makes the component when there is none yet (nothing when the package cannot make it).
    void CreateUI();
    // The component shown, made on first use; null when it cannot be made.
    GComponent* GetUI();
    GComponent& GetContainer() const { return *container; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string packageName;
    std::string componentName;
    std::shared_ptr<GComponent> container;
    std::shared_ptr<GComponent> ui;
};

} // namespace ui
