/*
 * Forwards each window step to a like-purposed method of a Lua table, all through Invoke, which
 * turns an error into a log line so that no step reports failure to its caller.
 */
#include "Scripts/LuaHost/Support/LuaView.h"

#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/LuaHost/Support/WindowTexts.h"

void LuaView::Invoke(std::string_view method) const {
    if (auto error = table.TryInvoke(method))
        Logger::LogError(window_texts::kViewStepFailed, method, error->Message(), error->Traceback());
}

void LuaView::OnInit() {
    Invoke(window_texts::kOnInit);
}
void LuaView::OnShow() {
    Invoke(window_texts::kOnShow);
}
void LuaView::OnHide() {
    Invoke(window_texts::kOnHide);
}
void LuaView::DoShowAnimation() {
    Invoke(window_texts::kDoShowAnimation);
}
void LuaView::DoHideAnimation() {
    Invoke(window_texts::kDoHideAnimation);
}
