#pragma once

// The script object that receives a window's lifecycle.
class IUIBaseView {
public:
    virtual ~IUIBaseView() = default;
    virtual void OnInit() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void DoShowAnimation() = 0;
    virtual void DoHideAnimation() = 0;
};
