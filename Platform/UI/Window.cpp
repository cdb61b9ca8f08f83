/*
 * Runs a window's life on the root: Show initialises it once and adds it, hiding removes it, and
 * Dispose ends it and gives up the root's hold on it.
 */
#include "Platform/UI/Window.h"

#include "Platform/UI/GRoot.h"

namespace ui {

void Window::Keep(std::shared_ptr<Window> window) {
    GRoot::Instance().Retain(std::move(window));
}

void Window::SetContentPane(std::shared_ptr<GComponent> pane) {
    if (pane == contentPane)
        return;
    if (contentPane)
        RemoveChild(contentPane.get(), true);
    contentPane = std::move(pane);
    if (!contentPane)
        return;
    AddChild(contentPane);
    SetSize(contentPane->GetWidth(), contentPane->GetHeight());
}

void Window::Init() {
    if (initialized || IsDisposed())
        return;
    // Set before OnInit, so a Show or Init called from there does not run it again.
    initialized = true;
    OnInit();
}

void Window::Show() {
    if (IsDisposed())
        return;
    // Hooks may dispose the window, which releases the root's hold; this reference keeps the
    // object alive until the call returns.
    const auto keepAlive = weak_from_this().lock();
    Init();
    // OnInit may have disposed the window.
    if (IsDisposed())
        return;
    if (!IsShowing())
        GRoot::Instance().AddChild(shared_from_this());
    DoShowAnimation();
}

void Window::Hide() {
    if (IsShowing())
        DoHideAnimation();
}

void Window::HideImmediately() {
    if (!IsShowing())
        return;
    const auto keepAlive = weak_from_this().lock();
    RemoveFromParent();
    OnHide();
}

bool Window::IsShowing() const {
    return !IsDisposed() && GetParent() != nullptr;
}

void Window::Dispose() {
    if (IsDisposed())
        return;
    const auto keepAlive = weak_from_this().lock();
    // Has to come before the base Dispose, since a disposed window no longer counts as showing and
    // OnHide would be skipped.
    HideImmediately();
    contentPane.reset();
    GComponent::Dispose();
    GRoot::Instance().Release(this);
}

} // namespace ui
