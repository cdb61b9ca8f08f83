#pragma once

#include "Platform/UI/GObject.h"
#include "Platform/UI/PackageItem.h"

#include <memory>

namespace ui {

class UIPackage;

// Builds the object of a component or image item, with its child tree. Null (and an error logged)
// for other items and for references that do not resolve into a component.
std::shared_ptr<GObject> BuildPackageObject(const UIPackage& package, const PackageItem& item);

} // namespace ui
