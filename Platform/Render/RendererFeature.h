#pragma once

#include <string>

namespace render {

class Camera;
class ScriptableRenderer;

// A piece of a renderer that adds passes to each camera's render. The renderer creates it when
// it is added and disposes it with the renderer; an inactive feature adds nothing.
class RendererFeature {
public:
    explicit RendererFeature(std::string name) : name(std::move(name)) {}
    virtual ~RendererFeature() = default;

    const std::string& GetName() const { return name; }
    bool IsActive() const { return active; }
    void SetActive(bool value) { active = value; }

    virtual void Create() = 0;
    // Called for every camera the renderer renders; enqueues passes through renderer.EnqueuePass.
    virtual void AddRenderPasses(ScriptableRenderer& renderer, Camera& camera) = 0;
    virtual void Dispose() {}

private:
    std::string name;
    bool active = true;
};

} // namespace render
