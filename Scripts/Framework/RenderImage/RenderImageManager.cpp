/*
 * Lends out render images from a single manager object that is itself loaded from a template. A
 * request reuses an image from the free queue or instantiates a new one, gives it an x slot,
 * activates it and initializes it; putting it back deactivates it and queues it again. The pooled
 * flag ties the two together: it decides which slots count as held and whether a return is
 * accepted. Requests and returns do nothing while no manager instance exists.
 */
#include "Scripts/Framework/RenderImage/RenderImageManager.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/Handles.h"
#include "Platform/Assets/ResourcePackage.h"
#include "Platform/Engine/Layers.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Scripts/Framework/RenderImage/RenderImageTexts.h"

#include <cmath>

namespace texts = render_image_texts;

namespace {

// The manager template's handle: kept, so the loaded template stays; the newest request wins.
std::shared_ptr<assets::AssetHandle>& ManagerHandle() {
    static std::shared_ptr<assets::AssetHandle> handle;
    return handle;
}

} // namespace

void RenderImageManager::Init() {
    CommonLight = nullptr;
    if (commonLightPath.empty())
        return;
    if (engine::Transform* found = GetSceneObject().GetTransform().Find(commonLightPath))
        CommonLight = found->GetSceneObject().GetComponent<render::Light>();
}

void RenderImageManager::LoadManagerAsset(const std::string& location) {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (!package)
        return;
    std::shared_ptr<assets::AssetHandle> handle =
        package->LoadAssetAsync(location, assets::AssetType::Template);
    // Stored before the callback is registered, because the callback compares itself with this
    // handle. If A is requested and then B, A's completion finds B here and creates nothing.
    ManagerHandle() = handle;
    const std::weak_ptr<assets::AssetHandle> requested = handle;
    handle->Completed([requested](assets::AssetHandle&) {
        const std::shared_ptr<assets::AssetHandle> answered = requested.lock();
        if (!answered || answered != ManagerHandle() || HasInstance())
            return;
        const auto* asset = answered->GetAsset<assets::TemplateAsset>();
        if (!asset)
            return;
        if (engine::SceneObject* instance = engine::Instantiate(asset->Document()))
            instance->SetName(std::string(texts::kManagerObjectName));
    });
}

RenderImage* RenderImageManager::GetRenderImage(ui::GGraph* holder, ui::GObject* graphEvent,
                                                bool orthographic, bool hdr) {
    if (!holder || holder->IsDisposed() || !HasInstance())
        return nullptr;
    RenderImageManager* manager = Instance();
    RenderImage* image = manager->TakeFree();
    if (!image)
        image = manager->CreateImage();
    if (!image)
        return nullptr;
    // The slot is chosen while the image still counts as pooled, so the slot from its previous use
    // does not block the search.
    manager->lastX = manager->NextSlot();
    image->slotX = manager->lastX;
    image->pooled = false;
    image->GetSceneObject().SetActive(true);
    image->Initialize(*holder, graphEvent, orthographic, hdr, glm::vec3(manager->lastX, kSlotY, 0.0f));
    ++manager->activeCount;
    return image;
}

RenderImage* RenderImageManager::TakeFree() {
    while (!freeQueue.empty()) {
        RenderImage* image = freeQueue.front().Get();
        freeQueue.pop_front();
        // Scripts may have destroyed a pooled object.
        if (image && !image->GetSceneObject().IsDestroying())
            return image;
    }
    return nullptr;
}

RenderImage* RenderImageManager::CreateImage() {
    if (!RenderImageTemplate)
        return nullptr;
    engine::SceneObject* copy = engine::Instantiate(RenderImageTemplate->Document(), &GetSceneObject());
    if (!copy)
        return nullptr;
    auto* image = copy->GetComponent<RenderImage>();
    if (!image) {
        engine::Object::Destroy(copy);
        return nullptr;
    }
    // Images destroyed elsewhere leave empty references behind; they are dropped here so the list
    // scanned by NextSlot does not keep growing.
    std::erase_if(images, [](const engine::Ref<RenderImage>& each) { return !each; });
    images.emplace_back(image);
    return image;
}

float RenderImageManager::NextSlot() {
    // From 0 the next slot is 20; from 980 it is 1000, and from 1000 it wraps to 0.
    const auto advance = [](float x) { return x + kSlotStep > kLastSlotX ? 0.0f : x + kSlotStep; };
    const auto held = [this](float x) {
        for (const engine::Ref<RenderImage>& each : images) {
            const RenderImage* image = each.Get();
            // Exact float comparison works because slots are whole multiples of 20 up to 1000,
            // which a float holds exactly.
            if (image && !image->pooled && image->slotX == x)
                return true;
        }
        return false;
    };
    // 1000 / 20 + 1 = 51 slots, since both 0 and 1000 are usable; the loop therefore tries each
    // slot once.
    const int slots = static_cast<int>(kLastSlotX / kSlotStep) + 1;
    float candidate = advance(lastX);
    for (int tried = 0; tried < slots; ++tried, candidate = advance(candidate)) {
        if (!held(candidate))
            return candidate;
    }
    return advance(lastX);
}

void RenderImageManager::PutRenderImage(RenderImage* renderImage) {
    if (!renderImage || renderImage->pooled || !HasInstance())
        return;
    RenderImageManager* manager = Instance();
    renderImage->GetSceneObject().SetActive(false);
    renderImage->pooled = true;
    manager->freeQueue.emplace_back(renderImage);
    --manager->activeCount;
}

void RenderImageManager::LightenRenderImage(bool isOn) {
    if (!HasInstance())
        return;
    render::Light* light = Instance()->CommonLight.Get();
    const int layer = engine::Layers::NameToLayer(texts::kRenderImageLayer);
    if (!light || !engine::Layers::IsValid(layer))
        return;
    // Only this layer's bit is changed, so whatever else the light illuminates stays as it was.
    const auto bit = static_cast<int>(engine::Layers::MaskOf(layer));
    light->SetCullingMask(isOn ? (light->GetCullingMask() | bit) : (light->GetCullingMask() & ~bit));
}
