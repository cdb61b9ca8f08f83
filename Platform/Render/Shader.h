#pragma once

#include "Platform/Render/PropertyTable.h"
#include "Platform/Render/RenderObject.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace render {

class Material;
class Texture;

// Render queues of the engine; a material's queue -1 means its shader's.
namespace queues {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace queues

// A shader known by name, with its pass count and default render queue. Shaders live in a
// process-wide registry that content fills (see the shader registry asset in docs/formats.md).
class Shader : public RenderObject {
public:
    Shader(std::string name, int passCount, int renderQueue = queues::Geometry);

    int GetPassCount() const { return passCount; }
    int GetRenderQueue() const { return renderQueue; }

    // What one pass computes for a destination texel at uv when it is blitted on the CPU (tiny
    // targets, for pixel checks); a pass without one copies the source.
    using PassProgram =
        std::function<glm::vec4(const Texture& source, glm::vec2 uv, const Material& material)>;
    void SetPassProgram(int pass, PassProgram program);
    // Null when the pass has none.
    const PassProgram* GetPassProgram(int pass) const;

    // Registers (or replaces) a shader under its name and returns it.
    static std::shared_ptr<Shader> Register(std::string name, int passCount,
                                            int renderQueue = queues::Geometry);
    // The registered shader of that name, or null.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Forgets every registered shader (tests, content reloads).
    static void ClearRegistry();

    // Process-wide property ids: one name, one id, for the whole run.
    static int PropertyToID(std::string_view name);

    // Global properties that every draw sees.
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static void SetGlobalVector(int id, glm::vec4 value);
    static void SetGlobalVector(std::string_view name, glm::vec4 value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    static glm::vec4 GetGlobalVector(int id);
    static glm::vec4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static void SetGlobalTexture(int id, Texture* texture);
    static void SetGlobalTexture(std::string_view name, Texture* texture) {
        SetGlobalTexture(PropertyToID(name), texture);
    }
    // Null when none is set or it was destroyed.
    static Texture* GetGlobalTexture(int id);
    static Texture* GetGlobalTexture(std::string_view name) { return GetGlobalTexture(PropertyToID(name)); }
    // Every global vector in force, for records.
    static const PropertyTable<glm::vec4>& GetGlobalVectors();

    // Global keywords.
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    // Drops every global property and keyword (ids stay).
    static void ClearGlobals();

private:
    int passCount;
    int renderQueue;
    std::map<int, PassProgram> programs;
};

} // namespace render
