/*
 * Checks a package's source folder against its recipe and plan: each group's folder must exist and
 * hold a file, and each Lua source script must parse. CheckSources tests the folders first and
 * goes on to the scripts only if they pass. The first problem ends the check, so error describes a
 * single fault.
 */
#include "tools/ContentBuilder/SourceChecks.h"

#include "Platform/Assets/AssetTexts.h"
#include "tools/ContentBuilder/BuilderTexts.h"

#include <fmt/format.h>
#include <lua5.4/lua.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace contentbuilder {
namespace fs = std::filesystem;

namespace {

// Looks through subfolders too, but symbolic links and bare folders do not count as files. A
// folder that cannot be opened gives false, just like an empty one.
bool HoldsAFile(const fs::path& folder) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_symlink(ec) && it->is_regular_file(ec)) {
            return true;
        }
    }
    return false;
}

bool CheckGroupFolders(const fs::path& source, std::string& error) {
    std::ifstream in(source / assets::texts::RecipeFileName);
    const nlohmann::json recipe = nlohmann::json::parse(in, nullptr, false);
    const auto groups = recipe.find(std::string(assets::texts::KeyGroups));
    // A recipe that does not parse or has no groups array passes, as there are no folders to
    // check. Calling find before this test is allowed, since it gives end() on a value that is not
    // an object.
    if (recipe.is_discarded() || groups == recipe.end() || !groups->is_array()) {
        return true;
    }
    for (const nlohmann::json& group : *groups) {
        const std::string name = group.value(std::string(assets::texts::KeyName), std::string());
        const std::string folder = group.value(std::string(assets::texts::KeyFolder), std::string());
        std::error_code ec;
        if (!fs::is_directory(source / folder, ec)) {
            error = fmt::format(fmt::runtime(texts::ErrGroupFolderMissing), name, (source / folder).string());
            return false;
        }
        if (!HoldsAFile(source / folder)) {
            error = fmt::format(fmt::runtime(texts::ErrGroupFolderEmpty), name, (source / folder).string());
            return false;
        }
    }
    return true;
}

bool IsLuaScript(const assets::PlannedFile& file) {
    return file.type == assets::AssetType::Text &&
           fs::path(file.relativePath).extension() == texts::LuaExtension;
}

// Precompiled chunks are the host's business; only source text is parsed here.
bool IsPrecompiled(const std::string& bytes) {
    return bytes.starts_with(LUA_SIGNATURE);
}

bool CheckLuaSyntax(const fs::path& source, const assets::PackagePlan& plan, std::string& error) {
    // One state serves all scripts, and its deleter closes it on every return.
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
    if (!state) {
        error = std::string(texts::ErrNoLuaState);
        return false;
    }
    for (const assets::PlannedBundle& bundle : plan.bundles) {
        for (const assets::PlannedFile& file : bundle.files) {
            if (!IsLuaScript(file)) {
                continue;
            }
            std::ifstream in(source / file.relativePath, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // A file that could not be opened has its fail bit set without the end-of-file bit.
            if (!in && !in.eof()) {
                error = fmt::format(fmt::runtime(texts::ErrRead), file.relativePath);
                return false;
            }
            if (IsPrecompiled(bytes)) {
                continue;
            }
            lua_State* L = state.get();
            // Parsing only: the chunk is compiled, never run. The chunk is unnamed because Lua cuts
            // long chunk names short; the message starts ":<line>:" and gets the whole file name.
            if (luaL_loadbufferx(L, bytes.data(), bytes.size(), "=", "t") != LUA_OK) {
                // Copied into a string because Lua owns the text on its stack. For a.lua, a
                // message starting \":3:\" becomes \"a.lua:3:\"; one without a line gets \": \" in
                // between.
                const std::string message = lua_tostring(L, -1);
                error = fmt::format(fmt::runtime(texts::ErrLuaSyntax),
                                    file.relativePath + (message.starts_with(':') ? "" : ": ") + message);
                return false;
            }
            // Drops the compiled chunk, so the stack does not grow with each script and Lua can
            // collect it.
            lua_settop(L, 0);
        }
    }
    return true;
}

} // namespace

bool CheckSources(const std::string& sourceFolder, const assets::PackagePlan& plan, std::string& error) {
    const fs::path source(sourceFolder);
    return CheckGroupFolders(source, error) && CheckLuaSyntax(source, plan, error);
}

} // namespace contentbuilder
