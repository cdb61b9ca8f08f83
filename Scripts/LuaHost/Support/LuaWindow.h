#pragma once

#include "Platform/UI/Window.h"
#include "Scripts/LuaHost/Support/IUIBaseView.h"

#include <memory>

// A toolkit window whose lifecycle goes to a view that the scripts implement. With a view bound,
// the view's animations replace the toolkit's defaults entirely.
class LuaWindow : public ui::Window {
public:
    void Bind(std::shared_ptr<IUIBaseView> value) { view = std::move(value); }
    IUIBaseView* GetView() const { return view.get(); }
    void Dispose() override;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void DoShowAnimation() override;
    void DoHideAnimation() override;

private:
    std::shared_ptr<IUIBaseView> view;
};
