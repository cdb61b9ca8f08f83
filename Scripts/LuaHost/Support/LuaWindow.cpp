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
    // The toolkit lets go of the window inside its disposal; the view is cleared after it.
    const auto keep = shared_from_this();
    Window::Dispose();
    view.reset();
}
