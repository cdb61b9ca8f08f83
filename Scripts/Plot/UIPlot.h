#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/EventContext.h"

#include <functional>
#include <string>
#include <vector>

class Plot;

namespace ui {
class GButton;
class GComponent;
class GObject;
class Transition;
class UIPanel;
} // namespace ui

// The cut-scene overlay next to a UI panel: skip button, black screen with its fade transitions,
// dialog bubbles and a touch blocker. Children and transitions are found by fixed names; a
// missing one is logged and what needs it does nothing.
class UIPlot : public engine::Component {
public:
    using SkipClickHandler = std::function<void(ui::EventContext&)>;

    ~UIPlot() override;

    // Read when the overlay is initialized: set later, it does not reach the skip button.
    SkipClickHandler OnSkipClickCustom;

    // Only the first call does anything.
    void Initialize();
    void ShowSkip(bool show);
    // Plays the fade-in once; with skipTransition it ends at once in its final state.
    void ShowBlackFadeIn(bool skipTransition);
    void ShowBlackFadeOut();
    // A UI object made from the package URL under the dialog container; none (logged) on failure.
    ui::GObject* AddDialog(const std::string& url);
    void RemoveDialog(ui::GObject* uiObject);

    ui::GComponent* GetMainView() const;
    Plot* GetPlot() const;
    void SetPlot(Plot* value);
    bool GetIsTouchable() const { return isTouchable; }
    // Shows or hides the touch blocker.
    void SetIsTouchable(bool value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    template <class T> engine::Ref<T> Child(const char* name) const;
    engine::Ref<ui::Transition> TransitionNamed(const char* name) const;
    void OnSkipClicked(ui::EventContext& context, const SkipClickHandler& custom);

    engine::Ref<ui::GComponent> MainView;
    engine::Ref<ui::GButton> skipButton;
    engine::Ref<ui::GComponent> dialogContainer;
    engine::Ref<ui::GObject> blackImage;
    engine::Ref<ui::GObject> touchBlocker;
    engine::Ref<ui::Transition> fadeOutTransition;
    engine::Ref<ui::Transition> fadeInTransition;
    bool initialized = false;
    std::vector<engine::Ref<ui::GObject>> dialogs;
    bool isTouchable = true;
    engine::Ref<Plot> plot;
};
