#pragma once

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/Light.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"
#include "Scripts/Framework/RenderImage/RenderImage.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

// The pool and owner of the render images and of the light they share. The singleton is the
// instance that LoadManagerAsset brings in; until then there are no render images. Main thread only.
class RenderImageManager : public ComponentSingleton<RenderImageManager> {
public:
    // Each image's camera stands this far from the previous one along x, wrapping after kLastSlotX.
    static constexpr float kSlotStep = 20.0f;
    static constexpr float kLastSlotX = 1000.0f;
    static constexpr float kSlotY = -1000.0f;

    // Path from the manager's object to the shared light; resolved on Init.
    std::string commonLightPath;
    engine::Ref<render::Light> CommonLight;
    // The template of a pooled render image.
    std::shared_ptr<assets::TemplateAsset> RenderImageTemplate;

    // Loads the manager's template and instantiates it, once loaded; a newer call supersedes an
    // older one that has not completed.
    static void LoadManagerAsset(const std::string& location);
    // None before the manager is loaded, without a holder, or when no image can be made.
    static RenderImage* GetRenderImage(ui::GGraph* holder, ui::GObject* graphEvent, bool orthographic,
                                       bool hdr);
    // Deactivates the image and queues it for reuse; an image already queued is left alone.
    static void PutRenderImage(RenderImage* renderImage);
    // Whether the shared light lights the render-image layer.
    static void LightenRenderImage(bool isOn);

    int GetActiveCount() const { return activeCount; }
    size_t GetFreeCount() const { return freeQueue.size(); }
    float GetLastX() const { return lastX; }

    void Init() override;

private:
    RenderImage* TakeFree();
    RenderImage* CreateImage();
    // The next x of the sequence that no active image stands on; the plain next one when all are held.
    float NextSlot();

    std::deque<engine::Ref<RenderImage>> freeQueue;
    int activeCount = 0;
    float lastX = 0.0f;
    // Every image this manager made, for the slots they hold.
    std::vector<engine::Ref<RenderImage>> images;
};
