/*
 * Measures the keyboard height on each update while a listener is set, and calls the listener only
 * when the result differs from the last one reported. The measurement asks the Android window,
 * through a chain of Java handles, for its visible frame and turns the uncovered rest of the
 * screen into a height. lastHeight starts at 0, so a keyboard that is closed from the outset is
 * not reported.
 */
#include "Scripts/Common/Components/UI/Layout/InputFieldLayout.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Java/Handles.h"
#include "Scripts/Common/Components/UI/Layout/LayoutTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace texts = layout_texts;

namespace {

constexpr double kHeightScale = 1.2;

} // namespace

void InputFieldLayout::Clear() {
    onKeyboardHeightUpdate = nullptr;
    lastHeight = 0;
}

// A 2000 pixel screen with 1500 visible gives 500 * 1.2 = 600; a frame taller than the screen
// gives a negative height.
int32_t InputFieldLayout::KeyboardHeight(int systemHeight, int visibleHeight) {
    // In doubles and clamped: a frame reported far off must not overflow.
    const double scaled =
        (static_cast<double>(systemHeight) - static_cast<double>(visibleHeight)) * kHeightScale;
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<int32_t>::min());
    constexpr auto kHighest = static_cast<double>(std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(std::trunc(std::clamp(scaled, kLowest, kHighest)));
}

int32_t InputFieldLayout::GetKeyboardHeight() const {
    if (simulateHeight != 0)
        return simulateHeight;
    // Declared in the order taken, so a failure at any step releases them newest first.
    java::Class player(texts::kPlayerClass);
    java::Object activity = player.GetStatic(texts::kActivityField);
    java::Object playerObject = activity.GetObject(texts::kPlayerField);
    java::Object view = playerObject.CallObject(texts::kGetViewMethod);
    java::Object rect = java::Object::New(texts::kRectClass);
    // The rectangle is an out parameter: this call fills it, so its height may be read only
    // afterwards.
    view.CallVoid(texts::kVisibleFrameMethod, {rect.AsArg()});
    const int systemHeight = engine::ScreenInfo::Current().systemHeight;
    return KeyboardHeight(systemHeight, rect.CallInt(texts::kHeightMethod));
}

void InputFieldLayout::Update() {
    if (!onKeyboardHeightUpdate)
        return;
    const int32_t height = GetKeyboardHeight();
    if (height == lastHeight)
        return;
    // Stored before the callback runs, so a Clear made inside it is not overwritten.
    lastHeight = height;
    // Copied: the callback may clear or replace itself.
    const HeightCallback callback = onKeyboardHeightUpdate;
    callback(height);
}

void InputFieldLayout::OnDestroy() {
    Clear();
}
