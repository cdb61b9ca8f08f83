#pragma once

#include "Platform/UI/GObject.h"

#include <string>
#include <utility>

namespace ui {

// A UI object that shows a text (rich-text markup is kept as it is; nothing is laid out here).
class GRichTextField : public GObject {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

private:
    std::string text;
};

} // namespace ui
