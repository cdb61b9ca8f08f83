/*
 * Drives the overlay shown over a cut-scene. Initialize looks up the view's parts once and
 * connects the skip button; the other methods act on whatever parts were found. Plot calls
 * Initialize when it starts a run, and Start calls it for an overlay that nobody has initialized
 * by then. A click on the skip button goes to the custom handler if there is one, otherwise to the
 * plot.
 */
#include "Scripts/Plot/UIPlot.h"

#include "Platform/UI/GButton.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/Transition.h"
#include "Platform/UI/UIPackage.h"
#include "Platform/UI/UIPanel.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/LuaHost/Extensions/UIObjectExtension.h"
#include "Scripts/Plot/Plot.h"
#include "Scripts/Plot/PlotTexts.h"

#include <algorithm>

namespace texts = plot_texts;

UIPlot::~UIPlot() = default;

// A child that exists but has another type fails the cast and is logged as missing, just like an
// absent one.
template <class T> engine::Ref<T> UIPlot::Child(const char* name) const {
    T* child = MainView ? dynamic_cast<T*>(MainView->GetChild(name)) : nullptr;
    if (!child)
        Logger::LogError(texts::kMissingChild, GetSceneObject().GetName(), name);
    return child;
}

engine::Ref<ui::Transition> UIPlot::TransitionNamed(const char* name) const {
    ui::Transition* transition = MainView ? MainView->GetTransition(name) : nullptr;
    if (!transition)
        Logger::LogError(texts::kMissingChild, GetSceneObject().GetName(), name);
    return transition;
}

void UIPlot::Start() {
    Initialize();
}

void UIPlot::OnDestroy() {
    OnSkipClickCustom = nullptr;
}

void UIPlot::Initialize() {
    if (initialized)
        return;
    // Set before the panel is checked, so a call that finds no panel is logged once and not tried
    // again.
    initialized = true;
    auto* panel = GetComponent<ui::UIPanel>();
    MainView = panel ? panel->GetUI() : nullptr;
    if (!MainView) {
        Logger::LogError(texts::kNoPanel, GetSceneObject().GetName());
        return;
    }
    UIObjectExtension::MakeFullSafeArea(*MainView);
    skipButton = Child<ui::GButton>(texts::kSkipButton);
    dialogContainer = Child<ui::GComponent>(texts::kDialogContainer);
    blackImage = Child<ui::GObject>(texts::kBlackImage);
    touchBlocker = Child<ui::GObject>(texts::kTouchBlocker);
    fadeOutTransition = TransitionNamed(texts::kFadeOutTransition);
    fadeInTransition = TransitionNamed(texts::kFadeInTransition);
    if (skipButton) {
        engine::Ref<UIPlot> self(this);
        // The handler is copied into the listener here, which is why a later change to
        // OnSkipClickCustom has no effect on clicks. The Ref guards against a click after the
        // overlay is gone.
        skipButton->AddClickListener([self, custom = OnSkipClickCustom](ui::EventContext& context) {
            if (UIPlot* overlay = self.Get())
                overlay->OnSkipClicked(context, custom);
        });
    }
    // Applies a value that SetIsTouchable or a template stored before the blocker was known.
    if (touchBlocker)
        touchBlocker->SetVisible(isTouchable);
}

// A custom handler replaces the skip: the plot is not skipped unless the handler does so itself.
void UIPlot::OnSkipClicked(ui::EventContext& context, const SkipClickHandler& custom) {
    if (custom)
        custom(context);
    else if (Plot* owner = plot.Get())
        owner->SkipPlot();
}

void UIPlot::ShowSkip(bool show) {
    if (skipButton)
        skipButton->SetVisible(show);
}

void UIPlot::ShowBlackFadeIn(bool skipTransition) {
    if (blackImage)
        blackImage->SetVisible(true);
    if (ui::Transition* fade = fadeInTransition.Get()) {
        fade->Play();
        // The transition must be playing before it can be stopped in its final state, hence Play
        // first even when no fade is wanted.
        if (skipTransition)
            fade->Stop(true, false);
    }
}

void UIPlot::ShowBlackFadeOut() {
    // The image has to be visible for the fade from black to be seen, even if no fade-in came
    // before.
    if (blackImage)
        blackImage->SetVisible(true);
    if (ui::Transition* fade = fadeOutTransition.Get())
        fade->Play();
}

ui::GObject* UIPlot::AddDialog(const std::string& url) {
    // Without a container the URL is not even tried, and the same failure is logged.
    std::shared_ptr<ui::GObject> dialog = dialogContainer ? ui::UIPackage::CreateObjectFromURL(url) : nullptr;
    if (!dialog) {
        Logger::LogError(texts::kDialogFailed, url);
        return nullptr;
    }
    // The local shared_ptr ends with this method, so the dialog must be handed to the container
    // before the raw pointer is returned.
    dialogContainer->AddChild(dialog);
    dialogs.emplace_back(dialog.get());
    return dialog.get();
}

void UIPlot::RemoveDialog(ui::GObject* uiObject) {
    if (!uiObject)
        return;
    // Also drops entries whose dialog has gone by other ways, such as one disposed by a script.
    // The list is cleaned before Dispose, while the pointer still identifies a live object.
    std::erase_if(dialogs,
                  [uiObject](const engine::Ref<ui::GObject>& d) { return !d || d.Get() == uiObject; });
    uiObject->Dispose();
}

ui::GComponent* UIPlot::GetMainView() const {
    return MainView.Get();
}

Plot* UIPlot::GetPlot() const {
    return plot.Get();
}

void UIPlot::SetPlot(Plot* value) {
    plot = value;
}

void UIPlot::SetIsTouchable(bool value) {
    isTouchable = value;
    if (touchBlocker)
        touchBlocker->SetVisible(value);
}
