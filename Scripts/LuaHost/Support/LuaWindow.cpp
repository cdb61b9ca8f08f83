#include "Scripts/LuaHost/Support/LuaWindow.h"

void LuaWindow::OnInit() {
    Window::OnInit();
    // The view may unbind itself; the call keeps it alive.
    if (auto bound = view)
        bound->OnInit();
}

void LuaWindow::OnShow() {
    Window::OnShow();
    if (auto bound = view)
        bound->OnShow();
}

void LuaWindow::OnHide() {
    Window::OnHide();
    if (auto bound = view)
        bound->OnHide();
}

void LuaWindow::DoShowAnimation() {
    if (auto bound = view)
        bound->DoShowAnimation();
    else
        Window::DoShowAnimation();
}

void LuaWindow::DoHideAnimation() {
    if (auto bound = view)
        bound->DoHideAnimation();
    else
        Window::DoHideAnimation();
}

void LuaWindow::Dispose() {
    Window::Dispose();
    view.reset();
}
