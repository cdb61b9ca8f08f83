#pragma once

#include "Platform/UI/GComponent.h"

#include <memory>

namespace ui {

// A window shown on the root. Its content pane is a component it holds. The first Show initialises
// it (OnInit), then each Show runs the show animation, whose default is OnShow; Hide runs the hide
// animation, whose default hides the window at once. HideImmediately takes it off the root and calls
// OnHide. Variants override the steps; an animation that replaces a default calls OnShow or
// HideImmediately itself when it is done. A window lives until it is disposed, shown or not.
class Window : public GComponent {
public:
    // A new window of type W, kept until it is disposed.
    template <class W = Window, class... A> static W* Create(A&&... args) {
        auto window = std::make_shared<W>(std::forward<A>(args)...);
        W* created = window.get();
        Keep(std::move(window));
        return created;
    }

    GComponent* GetContentPane() const { return contentPane.get(); }
    // Replaces the pane (the old one is disposed); the window takes the pane's size.
    void SetContentPane(std::shared_ptr<GComponent> pane);

    // Runs OnInit once.
    void Init();
    bool IsInitialized() const { return initialized; }
    void Show();
    void Hide();
    void HideImmediately();
    bool IsShowing() const;

    // Hides the window at once and disposes it with its pane.
    void Dispose() override;

protected:
    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void DoShowAnimation() { OnShow(); }
    virtual void DoHideAnimation() { HideImmediately(); }

private:
    static void Keep(std::shared_ptr<Window> window);

    std::shared_ptr<GComponent> contentPane;
    bool initialized = false;
};

} // namespace ui
