#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lua {

// One registered member as script authors see it.
struct MemberDoc {
    enum class Kind {
        Method,
        Static,
        Property,
        StaticProperty,
        Field,
        Constructor,
        EnumValue,
        Setter,
        // Methods that scripts bind to delegates by name.
        Bindable,
        BindableStatic
    };
    Kind kind = Kind::Method;
    std::string name;
    std::vector<std::string> params;
    std::vector<std::string> results;
    // Given once in the registration; unnamed parameters are written arg1..argN.
    std::vector<std::string> paramNames;
    // One line, or empty.
    std::string description;
    // The value a default-constructed value type holds, as Lua text, or empty.
    std::string defaultValue;
};

struct ClassDoc {
    std::string baseName;
    std::vector<MemberDoc> members;
    bool isEnum = false;
};

namespace detail {
class Core;

// Names the parameters of the member documented last (a setter's getter for a property) and gives it
// a one-line description; names must be given for every parameter or for none.
void DescribeLast(ClassDoc& doc, std::string description, std::vector<std::string> params);
} // namespace detail

// Writes LuaLS annotations of every registered class: one file per class, named after it, with
// members in registration order and files in name order.
bool WriteAnnotations(detail::Core& core, const std::filesystem::path& folder);
std::string AnnotationText(detail::Core& core, const std::string& className);

} // namespace lua
