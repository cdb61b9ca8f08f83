/*
 * Keeps the process-wide state behind the shader calls: shaders by name, property ids by name, and
 * the global values and keywords. Each of the three lives in a function-local static that is built
 * on first use, so calls made during static initialisation find it ready. PropertyToID turns a
 * name into an id, and that id is then the key into the global tables.
 */
#include "Platform/Render/Shader.h"

#include "Platform/Render/PropertyTable.h"

#include <map>
#include <mutex>
#include <set>

namespace render {
namespace {

struct ShaderRegistry {
    // std::less<> lets find take a string_view directly, without building a std::string for each
    // lookup.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};

ShaderRegistry& Registry() {
    static ShaderRegistry registry;
    return registry;
}

// Ids are handed out from any thread; everything else here is main-thread state.
struct PropertyIds {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

struct Globals {
    PropertyTable<float> floats;
    PropertyTable<glm::vec4> vectors;
    PropertyTable<TextureSlot> textures;
    std::set<std::string, std::less<>> keywords;
};

Globals& GlobalState() {
    static Globals globals;
    return globals;
}

} // namespace

Shader::Shader(std::string name, int passCount, int renderQueue)
    : RenderObject(std::move(name)), passCount(passCount), renderQueue(renderQueue) {}

void Shader::SetPassProgram(int pass, PassProgram program) {
    programs[pass] = std::move(program);
}

// The pointer refers to the entry inside the map. Adding programs for other passes leaves it
// valid, but setting this pass again replaces the program behind it.
const Shader::PassProgram* Shader::GetPassProgram(int pass) const {
    auto found = programs.find(pass);
    return found == programs.end() ? nullptr : &found->second;
}

std::shared_ptr<Shader> Shader::Register(std::string name, int passCount, int renderQueue) {
    // name is copied here, not moved, because the next line still needs it as the key.
    auto shader = std::make_shared<Shader>(name, passCount, renderQueue);
    // Replacing an entry only drops the registry's own reference; whoever still holds the earlier
    // shader of this name keeps that object.
    Registry().shaders[std::move(name)] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Registry().shaders;
    auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : found->second;
}

void Shader::ClearRegistry() {
    Registry().shaders.clear();
}

int Shader::PropertyToID(std::string_view name) {
    PropertyIds& state = Ids();
    // The lock spans both the lookup and the insert, so two threads asking for the same new name
    // cannot both miss it and add it.
    std::lock_guard lock(state.mutex);
    auto found = state.ids.find(name);
    if (found != state.ids.end()) {
        return found->second;
    }
    // Ids are dense and start at 1: with two names stored, the next one gets 3. They stay unique
    // because entries are never erased, and 0 is never handed out.
    const int id = static_cast<int>(state.ids.size()) + 1;
    state.ids.emplace(std::string(name), id);
    return id;
}

void Shader::SetGlobalFloat(int id, float value) {
    GlobalState().floats.Set(id, value);
}

float Shader::GetGlobalFloat(int id) {
    return GlobalState().floats.Get(id);
}

void Shader::SetGlobalVector(int id, glm::vec4 value) {
    GlobalState().vectors.Set(id, value);
}

glm::vec4 Shader::GetGlobalVector(int id) {
    return GlobalState().vectors.Get(id);
}

void Shader::SetGlobalTexture(int id, Texture* texture) {
    GlobalState().textures.Set(id, TextureSlot(texture));
}

Texture* Shader::GetGlobalTexture(int id) {
    return GlobalState().textures.Get(id).Get();
}

const PropertyTable<glm::vec4>& Shader::GetGlobalVectors() {
    return GlobalState().vectors;
}

void Shader::EnableKeyword(std::string_view keyword) {
    GlobalState().keywords.emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = GlobalState().keywords;
    // Erasing goes through find because set::erase takes no string_view key before C++23. A
    // keyword that is not enabled is left as a no-op.
    if (auto found = keywords.find(keyword); found != keywords.end()) {
        keywords.erase(found);
    }
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return GlobalState().keywords.contains(keyword);
}

void Shader::ClearGlobals() {
    // The object is assigned over, not replaced, so a reference from GetGlobalVectors stays valid
    // and then sees the fresh table.
    GlobalState() = Globals{};
}

} // namespace render
