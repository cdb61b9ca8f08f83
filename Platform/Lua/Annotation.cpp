/*
 * Generates Lua annotation files from the member docs kept with each registered class: one file
 * per class and one for the namespace table. DescribeLast adds a description and parameter names
 * to a doc while its members are being recorded. WriteAnnotations later collects and sorts the
 * class names, builds the texts and writes them out. Types were recorded by their C++ type name,
 * so Resolve has to run when the text is built, once the classes have their Lua names.
 */
#include "Platform/Lua/Annotation.h"

#include "Platform/Lua/ClassInfo.h"
#include "Platform/Lua/Core.h"
#include "Platform/Lua/Names.h"
#include "Platform/Lua/Stack.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lua {
namespace {

using Kind = MemberDoc::Kind;

// Skips entries that are not registered, so a class known only by its type gives null here.
const detail::ClassInfo* FindByName(const detail::Core& core, const std::string& name) {
    for (const auto& info : core.Classes()) {
        if (info->registered && info->name == name) {
            return info.get();
        }
    }
    return nullptr;
}

// Class types are recorded by their type name; they get their Lua names here.
std::string Resolve(const detail::Core& core, const std::string& doc) {
    std::string text = doc;
    for (size_t at = text.find(names::kDocClassMarker); at != std::string::npos;
         at = text.find(names::kDocClassMarker, at)) {
        // The marker counts as one character, and the type name starts right after it.
        size_t end = at + 1;
        // Stopping at these characters keeps what follows the name: a marked type followed by []
        // and registered as Hero becomes Hero[], and one followed by ? becomes Hero?.
        while (end < text.size() && text[end] != '?' && text[end] != ',' && text[end] != ')' &&
               text[end] != '[') {
            ++end;
        }
        std::string mangled = text.substr(at + 1, end - at - 1);
        // A type that no registered class matches stays as this general type, so the output never
        // shows a raw C++ type name.
        std::string name = names::kDocAny;
        for (const auto& info : core.Classes()) {
            if (info->registered && mangled == info->type->name()) {
                name = info->name;
            }
        }
        text.replace(at, end - at, name);
    }
    return text;
}

// Falls back to a numbered name, counted from 1: without given names, index 0 yields kDocParam
// followed by 1.
std::string ParamName(const MemberDoc& member, size_t i) {
    return i < member.paramNames.size() ? member.paramNames[i] : names::kDocParam + std::to_string(i + 1);
}

std::string ParamList(const MemberDoc& member) {
    std::string list;
    for (size_t i = 0; i < member.params.size(); ++i) {
        list += (i ? ", " : "") + ParamName(member, i);
    }
    return list;
}

// The text after a field's type: its description, then its default.
std::string FieldNote(const MemberDoc& member) {
    std::string note = member.description;
    if (!member.defaultValue.empty()) {
        note += (note.empty() ? "" : " ") + Format(names::kDocDefault, member.defaultValue.c_str());
    }
    // The leading space separates the note from the type before it. With neither description nor
    // default the result is empty, so the line gets no trailing space.
    return note.empty() ? note : ' ' + note;
}

void WriteFunction(std::ostream& out, const detail::Core& core, const std::string& owner,
                   const MemberDoc& member) {
    if (!member.description.empty()) {
        out << "--- " << member.description << '\n';
    }
    for (size_t i = 0; i < member.params.size(); ++i) {
        out << "---@param " << ParamName(member, i) << ' ' << Resolve(core, member.params[i]) << '\n';
    }
    // Lua functions can return several values, and each gets its own line, in order.
    for (const std::string& result : member.results) {
        out << "---@return " << Resolve(core, result) << '\n';
    }
    // With a colon Lua adds the self parameter by itself, so it must not appear in the parameter
    // list.
    char separator = member.kind == Kind::Method ? ':' : '.';
    out << "function " << owner << separator << member.name << '(' << ParamList(member) << ") end\n\n";
}

// Native.Types holds one type object per primitive type; its keys are read from the state.
std::vector<std::string> PrimitiveTypeNames(detail::Core& core) {
    std::vector<std::string> keys;
    lua_State* L = core.State();
    // Without a Lua state the list is empty, and the namespace text is still written, just without
    // primitive type fields.
    if (!L) {
        return keys;
    }
    core.PushNamespace();
    lua_getfield(L, -1, names::kTypes);
    if (lua_istable(L, -1)) {
        // A nil key asks lua_next for the first entry.
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            // Drops the value and leaves the key on top, where the next lua_next call needs it.
            lua_pop(L, 1);
            // The type is checked before lua_tostring, which would turn a number key into a string
            // in place and confuse lua_next.
            if (lua_type(L, -1) == LUA_TSTRING) {
                keys.emplace_back(lua_tostring(L, -1));
            }
        }
    }
    // Removes the Types value and the namespace, whether or not Types was a table, so the stack is
    // balanced.
    lua_pop(L, 2);
    // lua_next gives no fixed order; sorting keeps the generated text the same from run to run.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string NamespaceText(detail::Core& core, const std::vector<std::string>& classNames) {
    std::ostringstream space;
    space << names::kAnnotationHeader << '\n';
    space << "---@class " << names::kDocTypesClass << '\n';
    for (const std::string& name : PrimitiveTypeNames(core)) {
        space << "---@field " << name << ' ' << names::kTypeClass << '\n';
    }
    space << '\n' << "---@class " << names::kNamespace << '\n';
    for (const std::string& name : classNames) {
        // The name appears twice because the field and its type are spelled alike: AnnotationText
        // declares the class under that same name.
        space << "---@field " << name << ' ' << name << '\n';
    }
    space << "---@field " << names::kTypes << ' ' << names::kDocTypesClass << ' ' << names::kDocTypes << '\n';
    space << "---@field " << names::kTypeOf << ' ' << names::kDocTypeOf << ' ' << names::kDocTypeOfText
          << '\n';
    space << names::kNamespace << " = {}\n";
    return space.str();
}

} // namespace

void detail::DescribeLast(ClassDoc& doc, std::string description, std::vector<std::string> params) {
    // Searches from the newest member back and passes over Setter entries, so if a setter was
    // recorded last, the description goes to the member before it.
    auto member = std::find_if(doc.members.rbegin(), doc.members.rend(),
                               [](const MemberDoc& m) { return m.kind != Kind::Setter; });
    if (member == doc.members.rend()) {
        throw std::logic_error(names::kDocNothingToDescribe);
    }
    // An empty list means no names were given and is accepted. Otherwise the counts must agree:
    // two names for three parameters throw.
    if (!params.empty() && params.size() != member->params.size()) {
        throw std::logic_error(Format(names::kDocNamesMismatch, member->name.c_str(),
                                      static_cast<int>(params.size()),
                                      static_cast<int>(member->params.size())));
    }
    // The text is written behind a comment prefix on one line; anything after a line break would
    // be read as Lua code.
    if (description.find('\n') != std::string::npos) {
        throw std::logic_error(Format(names::kDocNotOneLine, member->name.c_str()));
    }
    // Assigned only after the checks, so a throw leaves the member as it was. A second description
    // replaces the first, names included.
    member->description = std::move(description);
    member->paramNames = std::move(params);
}

std::string AnnotationText(detail::Core& core, const std::string& className) {
    const detail::ClassInfo* info = FindByName(core, className);
    // An unknown or unregistered name yields empty text, not an error.
    if (!info) {
        return {};
    }
    std::ostringstream out;
    out << names::kAnnotationHeader << '\n';
    out << "---@class " << info->name;
    if (!info->doc.baseName.empty()) {
        out << " : " << info->doc.baseName;
    }
    out << '\n';
    // The members are walked once per group: fields, constructors, bindables, then functions.
    // Within a group they keep the order in which they were recorded.
    for (const MemberDoc& member : info->doc.members) {
        bool isField = member.kind == Kind::Property || member.kind == Kind::StaticProperty ||
                       member.kind == Kind::Field || member.kind == Kind::EnumValue;
        if (!isField) {
            continue;
        }
        // Enum values are typed as integers without looking at their results. The other field
        // kinds must have at least one recorded result, because front() on an empty vector is
        // undefined.
        std::string type =
            member.kind == Kind::EnumValue ? names::kDocInteger : Resolve(core, member.results.front());
        out << "---@field " << member.name << ' ' << type << FieldNote(member) << '\n';
    }
    for (const MemberDoc& member : info->doc.members) {
        if (member.kind == Kind::Constructor) {
            // A constructor is described as calling the class itself: one parameter x of type
            // integer on Hero gives fun(x: integer): Hero.
            out << "---@overload fun(";
            for (size_t i = 0; i < member.params.size(); ++i) {
                out << (i ? ", " : "") << ParamName(member, i) << ": " << Resolve(core, member.params[i]);
            }
            out << "): " << info->name << '\n';
        }
    }
    for (const MemberDoc& member : info->doc.members) {
        if (member.kind == Kind::Bindable || member.kind == Kind::BindableStatic) {
            out << names::kDocBindable << (member.kind == Kind::BindableStatic ? names::kDocStatic : "")
                << ": " << member.name << '(';
            for (size_t i = 0; i < member.params.size(); ++i) {
                out << (i ? ", " : "") << Resolve(core, member.params[i]);
            }
            out << ')' << (member.description.empty() ? "" : " " + member.description) << '\n';
        }
    }
    // Must follow the annotation lines above, which attach to the declaration that comes next.
    out << "local " << info->name << " = {}\n";
    out << names::kNamespace << '.' << info->name << " = " << info->name << "\n\n";
    for (const MemberDoc& member : info->doc.members) {
        if (member.kind == Kind::Method || member.kind == Kind::Static) {
            WriteFunction(out, core, info->name, member);
        }
    }
    return out.str();
}

bool WriteAnnotations(detail::Core& core, const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return false;
    }
    std::vector<std::string> classNames;
    for (const auto& info : core.Classes()) {
        if (info->registered) {
            classNames.push_back(info->name);
        }
    }
    std::sort(classNames.begin(), classNames.end());
    // The texts are complete before the first file is opened, so an exception while building them
    // leaves the existing files untouched.
    std::vector<std::pair<std::string, std::string>> files{
        {names::kNamespace, NamespaceText(core, classNames)}};
    for (const std::string& name : classNames) {
        files.emplace_back(name, AnnotationText(core, name));
    }
    for (const auto& [name, text] : files) {
        // Binary mode keeps line ends as a plain \n on Windows too, and trunc discards the former
        // content.
        std::ofstream file(folder / (name + names::kAnnotationExtension), std::ios::binary | std::ios::trunc);
        file << text;
        // A failed open also leaves the stream in a failed state, so this one test covers opening
        // and writing. Files written earlier in the loop stay on disk.
        if (!file) {
            return false;
        }
    }
    return true;
}

} // namespace lua
