/*
 * Anchors the stage tree: the root is on stage from construction, so what is added under it
 * becomes so too, and it keeps retained objects alive until they are released or it is disposed.
 */
#include "Platform/UI/GRoot.h"

#include "Platform/UI/Stage.h"

namespace ui {

GRoot::GRoot() {
    SetOnStage(true);
}

GRoot& GRoot::Instance() {
    return Stage::Instance().GetRoot();
}

void GRoot::Retain(std::shared_ptr<GObject> object) {
    if (object && !object->IsDisposed())
        retained.push_back(std::move(object));
}

void GRoot::Release(const GObject* object) {
    std::erase_if(retained, [object](const auto& each) { return each.get() == object; });
}

void GRoot::Dispose() {
    if (IsDisposed())
        return;
    const auto keepAlive = weak_from_this().lock();
    auto kept = std::move(retained);
    retained.clear();
    for (const auto& object : kept)
        object->Dispose();
    GComponent::Dispose();
}

void GRoot::SetContentScaleFactor(float factor) {
    // Written as a negation so that NaN is refused as well as zero and negatives.
    if (!(factor > 0.0f))
        return;
    contentScaleFactor = factor;
    ApplyStageSize(stageWidth, stageHeight);
}

void GRoot::ApplyStageSize(int width, int height) {
    stageWidth = width;
    stageHeight = height;
    SetScale(contentScaleFactor, contentScaleFactor);
    // A 1920-pixel width at factor 2 gives a logical width of 960, which the scale brings back to
    // 1920.
    SetSize(static_cast<float>(width) / contentScaleFactor, static_cast<float>(height) / contentScaleFactor);
}

} // namespace ui
