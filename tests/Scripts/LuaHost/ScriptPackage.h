#pragma once

#include "tests/support/TempDir.h"

#include <string>

namespace luahosttest {

// A package in editor simulation over loose script files: modules with a folder part live
// under Lua/<folder>/<file>.lua (location folder/file), modules without one under
// Root/<file>.lua (location file). Write every script, then Start. Another source recipe (see
// docs/formats.md) may name other groups.
class ScriptPackage {
public:
    static const char* const kScriptRecipe;

    explicit ScriptPackage(const std::string& recipe = kScriptRecipe);
    ~ScriptPackage();
    ScriptPackage(const ScriptPackage&) = delete;
    ScriptPackage& operator=(const ScriptPackage&) = delete;

    // relative is a path under the package source, e.g. "Lua/Game/GameMain.lua".
    void Write(const std::string& relative, const std::string& bytes) const;
    // Builds the simulated manifest and makes the initialized package the default one.
    bool Start(std::string& error);

    static constexpr const char* kPackage = "DefaultPackage";

private:
    testsupport::TempDir dir;
};

} // namespace luahosttest
