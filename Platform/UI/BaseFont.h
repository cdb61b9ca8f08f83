#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"

#include <string>

namespace ui {

// A font the text fields can use, registered by name. The engine object it wraps is held weakly:
// it belongs to whoever loaded it.
class BaseFont {
public:
    virtual ~BaseFont() = default;
    BaseFont(const BaseFont&) = delete;
    BaseFont& operator=(const BaseFont&) = delete;

    const std::string& GetName() const { return name; }
    engine::Object* GetSource() const { return source.Get(); }

protected:
    BaseFont(std::string name, engine::Object* source) : name(std::move(name)), source(source) {}

private:
    std::string name;
    engine::Ref<engine::Object> source;
};

// A font rendered from an engine font at any size.
class DynamicFont : public BaseFont {
public:
    DynamicFont(std::string name, engine::Object* font) : BaseFont(std::move(name), font) {}
};

// A font drawn from a signed-distance-field font asset.
class SDFFont : public BaseFont {
public:
    SDFFont(std::string name, engine::Object* fontAsset) : BaseFont(std::move(name), fontAsset) {}
};

} // namespace ui
