#pragma once

#include "Platform/Lua/TableInterface.h"
#include "Scripts/LuaHost/Support/IUIBaseView.h"

#include <string_view>

// A Lua table as a window view: each step calls the table's method of that name. A failing or
// missing method is logged and the window goes on; after the Lua environment is disposed the
// view is dead and each step only logs.
class LuaView : public IUIBaseView {
public:
    explicit LuaView(lua::TableInterface table) : table(std::move(table)) {}

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void DoShowAnimation() override;
    void DoHideAnimation() override;

private:
    void Invoke(std::string_view method) const;

    lua::TableInterface table;
};
