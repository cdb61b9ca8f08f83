/*
 * Fits UI objects to the usable screen area, finds the list around an object and converts global
 * points to local ones. The area is computed on first use, kept in FullScreenRect and shared by
 * later calls.
 */
#include "Scripts/LuaHost/Extensions/UIObjectExtension.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/UI/GList.h"
#include "Platform/UI/GRoot.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"

#include <cmath>

engine::Rect UIObjectExtension::FullScreenRect;

void UIObjectExtension::ComputeFullScreenRect() {
    const engine::ScreenInfo& screen = engine::ScreenInfo::Current();
    double scale = ui::GRoot::Instance().GetContentScaleFactor();
    // Written as a negated comparison so that NaN is refused along with zero and negative scales;
    // the stored rectangle then stays as it was.
    if (!(scale > 0.0)) {
        return;
    }
    double height = screen.height;
    double safeHeight = screen.safeArea.height;
    // On a 1600 x 1200 screen with a safe height of 1100 and scale 2, top is 100 and usable 1100,
    // which become y 50 and height 550.
    double top = safeHeight != height ? height - safeHeight : 0.0;
    double usable = safeHeight != height ? safeHeight : height;
    int width = static_cast<int>(std::ceil(screen.width / scale));
    int x = 0;
    // In the same example the width is 800 units, above the limit of 720, so x becomes 40 and the
    // width 720.
    if (width > extensions_texts::kMaxUIWidth) {
        x = (width - extensions_texts::kMaxUIWidth) / 2;
        width = extensions_texts::kMaxUIWidth;
    }
    FullScreenRect = engine::Rect(static_cast<float>(x), static_cast<float>(top / scale),
                                  static_cast<float>(width), static_cast<float>(std::ceil(usable / scale)));
}

void UIObjectExtension::MakeFullSafeArea(ui::GObject& object) {
    // Width 0 marks a rectangle not yet computed. Once it is set, a changed screen or scale shows
    // only after ComputeFullScreenRect is called again.
    if (FullScreenRect.width == 0.0f) {
        ComputeFullScreenRect();
    }
    // Nothing to fit to yet (no content scale, an empty screen).
    if (FullScreenRect.width == 0.0f) {
        return;
    }
    object.SetSize(FullScreenRect.width, FullScreenRect.height);
    object.SetPosition(FullScreenRect.x, FullScreenRect.y);
}

ui::GComponent* UIObjectExtension::GetListContainerInParent(const ui::GObject& object) {
    // Starts at the parent, so an object that is itself a list is not matched, and the nearest
    // enclosing list wins.
    for (ui::GComponent* ancestor = object.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (auto* list = dynamic_cast<ui::GList*>(ancestor)) {
            return &list->GetContainer();
        }
    }
    return nullptr;
}

glm::vec2 UIObjectExtension::GlobalToLocalByV2(const ui::GObject& object, glm::vec2 point) {
    return object.GlobalToLocal(point);
}

glm::vec2 UIObjectExtension::GlobalToLocalByV3(const ui::GObject& object, glm::vec3 point) {
    // UI points are flat, so z is dropped.
    return object.GlobalToLocal({point.x, point.y});
}
