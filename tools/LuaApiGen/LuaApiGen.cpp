/*
 * Rebuilds a folder of Lua annotations: old annotation files are deleted, the client's bindings
 * are registered and applied to a new environment, and the annotations are written from that
 * environment's core. Deleting first keeps files of dropped registrations from staying behind.
 */
#include "tools/LuaApiGen/LuaApiGen.h"

#include "Platform/Lua/Annotation.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Names.h"
#include "Scripts/Bindings/ClientBindings.h"
#include "Scripts/LuaHost/LuaManager.h"

#include <system_error>
#include <vector>

namespace luaapigen {

namespace {
constexpr const char* kCannotClear = "cannot clear the old annotations: ";
constexpr const char* kCannotWrite = "cannot write the annotations into ";
} // namespace

bool Generate(const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    // Paths are gathered first because removing files during iteration leaves it unspecified what
    // the iterator visits. Subfolders are not searched, and a missing folder gives an empty list.
    std::vector<std::filesystem::path> stale;
    if (std::filesystem::is_directory(folder, code)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
            if (entry.is_regular_file() && entry.path().extension() == lua::names::kAnnotationExtension) {
                stale.push_back(entry.path());
            }
        }
    }
    for (const auto& path : stale) {
        if (!std::filesystem::remove(path, code)) {
            error = kCannotClear + code.message();
            return false;
        }
    }
    RegisterClientBindings();
    lua::Environment environment;
    LuaManager::ApplyBinders(environment);
    if (!lua::WriteAnnotations(environment.GetCore(), folder)) {
        error = kCannotWrite + folder.string();
        return false;
    }
    return true;
}

} // namespace luaapigen
