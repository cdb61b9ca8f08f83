#include "Platform/Lua/Annotation.h"

#include "Platform/Lua/ClassInfo.h"
#include "Platform/Lua/Core.h"
#include "Platform/Lua/Names.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lua {
namespace {

using Kind = MemberDoc::Kind;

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
        size_t end = at + 1;
        while (end < text.size() && text[end] != '?' && text[end] != ',' && text[end] != ')') {
            ++end;
        }
        std::string mangled = text.substr(at + 1, end - at - 1);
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

std::string ParamList(const MemberDoc& member) {
    std::string list;
    for (size_t i = 0; i < member.params.size(); ++i) {
        list += (i ? ", arg" : "arg") + std::to_string(i + 1);
    }
    return list;
}

void WriteFunction(std::ostream& out, const detail::Core& core, const std::string& owner,
                   const MemberDoc& member) {
    for (size_t i = 0; i < member.params.size(); ++i) {
        out << "---@param arg" << i + 1 << ' ' << Resolve(core, member.params[i]) << '\n';
    }
    for (const std::string& result : member.results) {
        out << "---@return " << Resolve(core, result) << '\n';
    }
    char separator = member.kind == Kind::Method ? ':' : '.';
    out << "function " << owner << separator << member.name << '(' << ParamList(member) << ") end\n\n";
}

} // namespace

std::string AnnotationText(const detail::Core& core, const std::string& className) {
    const detail::ClassInfo* info = FindByName(core, className);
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
    for (const MemberDoc& member : info->doc.members) {
        bool isField = member.kind == Kind::Property || member.kind == Kind::StaticProperty ||
                       member.kind == Kind::Field || member.kind == Kind::EnumValue;
        if (!isField) {
            continue;
        }
        std::string type =
            member.kind == Kind::EnumValue ? names::kDocInteger : Resolve(core, member.results.front());
        out << "---@field " << member.name << ' ' << type << '\n';
    }
    for (const MemberDoc& member : info->doc.members) {
        if (member.kind == Kind::Constructor) {
            out << "---@overload fun(";
            for (size_t i = 0; i < member.params.size(); ++i) {
                out << (i ? ", " : "") << "arg" << i + 1 << ": " << Resolve(core, member.params[i]);
            }
            out << "): " << info->name << '\n';
        }
    }
    out << "local " << info->name << " = {}\n";
    out << names::kNamespace << '.' << info->name << " = " << info->name << "\n\n";
    for (const MemberDoc& member : info->doc.members) {
        if (member.kind == Kind::Method || member.kind == Kind::Static) {
            WriteFunction(out, core, info->name, member);
        }
    }
    return out.str();
}

bool WriteAnnotations(const detail::Core& core, const std::filesystem::path& folder) {
    std::error_code error;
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
    std::ostringstream space;
    space << names::kAnnotationHeader << '\n' << "---@class " << names::kNamespace << '\n';
    for (const std::string& name : classNames) {
        space << "---@field " << name << ' ' << name << '\n';
    }
    space << names::kNamespace << " = {}\n";
    std::vector<std::pair<std::string, std::string>> files{{names::kNamespace, space.str()}};
    for (const std::string& name : classNames) {
        files.emplace_back(name, AnnotationText(core, name));
    }
    for (const auto& [name, text] : files) {
        std::ofstream file(folder / (name + names::kAnnotationExtension), std::ios::binary | std::ios::trunc);
        file << text;
        if (!file) {
            return false;
        }
    }
    return true;
}

} // namespace lua
