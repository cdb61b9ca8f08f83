#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lua {

namespace detail {
class Core;
}

// One registered member as script authors see it.
struct MemberDoc {
    enum class Kind { Method, Static, Property, StaticProperty, Field, Constructor, EnumValue, Setter };
    Kind kind = Kind::Method;
    std::string name;
    std::vector<std::string> params;
    std::vector<std::string> results;
};

struct ClassDoc {
    std::string baseName;
    std::vector<MemberDoc> members;
    bool isEnum = false;
};

// Writes LuaLS annotations of every registered class: one file per class, named after it, with
// members in registration order and files in name order.
bool WriteAnnotations(const detail::Core& core, const std::filesystem::path& folder);
std::string AnnotationText(const detail::Core& core, const std::string& className);

} // namespace lua
