#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/SwipeGesture.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

// A pooled object with its own camera that renders a model into a render texture shown by a UI
// image inside a holder graph. A horizontal swipe spins the model; it coasts, then springs back.
// Behind the model it can show a background model, or a quad that reproduces the part of one or
// two UI images lying under the render image. Main thread only.
class RenderImage : public engine::Component {
public:
    // Paths from this object to the transforms below, as templates name them; resolved on Awake.
    std::string modelTransPath;
    std::string bgModelTransPath;
    std::string bgImageTransPath;
    // Parent of the shown model, turned by the swipe; parent of the background model; the object
    // with the mesh filter and renderer of the background quad.
    engine::Ref<engine::Transform> ModelTrans;
    engine::Ref<engine::Transform> BgModelTrans;
    engine::Ref<engine::Transform> BgImageTrans;
    glm::vec3 ModelInitPos{0.0f, -1.0f, 5.0f};
    // Degrees per unit of swipe.
    float RotateSpeed = 1.0f;
    float SwipeTweenDuration = 0.5f;
    // The pipeline's shadow distance while this image renders.
    float ShadowDistance = 5.0f;
    // Seconds of spring-back per unit of the rotation's y component.
    float springBackDuration = 3.0f;

    void Initialize(ui::GGraph& holder, ui::GObject* graphEvent, bool orthographic, bool hdr,
                    const glm::vec3& pos);
    void SetModel(engine::SceneObject* go, bool useModelCamera);
    void SetBgModel(engine::SceneObject* go);
    // image2 may be none. Waits, retried each frame, until the images' textures exist.
    void SetBgImage(ui::GObject* image1, ui::GObject* image2);
    // The render camera's; false without one.
    bool GetOrthographic() const;
    void SetOrthographic(bool value);
    bool GetPostProcessing() const;
    void SetPostProcessing(bool value);
    // Hands the image back to the manager's pool; a second call before it is taken again does nothing.
    void Release();

    render::Camera* GetRenderCamera() const { return renderCamera.Get(); }
    render::RenderTexture* GetRenderTexture() const { return texture.get(); }
    ui::Image* GetImage() const { return image.get(); }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool IsHdr() const { return hdr; }
    bool IsDirty() const { return dirty; }
    bool HasPendingBackground() const { return pendingBackground; }
    // Renders the camera once into the texture, with this image's shadow distance.
    void RenderModelView();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class RenderImageManager;

    void OnAddedToStage();
    void OnRemovedFromStage();
    void CreateRenderTexture();
    void ReleaseRenderTexture();
    void AttachSwipe(ui::GObject& graphEvent);
    void OnSwipeEnd(float velocity);
    void SpringBack();
    void TurnModel(float degrees);
    void UnhookHolder();
    // Lets go of everything the current holder was given: texture, UI image, swipe, tweens.
    void DropHolder();
    void ClearPendingBackground();
    void ShowBackgroundQuad(ui::GObject& image1, ui::GObject* image2);
    void HideObjectOf(const engine::Ref<engine::Transform>& transform);

    engine::Ref<render::Camera> renderCamera;
    std::shared_ptr<render::RenderTexture> texture;
    std::shared_ptr<ui::Image> image;
    engine::Ref<ui::SwipeGesture> swipe;
    engine::Ref<ui::GGraph> holder;
    ui::EventDispatcher::ListenerId addedListener = 0;
    ui::EventDispatcher::ListenerId removedListener = 0;
    int width = 0;
    int height = 0;
    bool hdr = false;
    engine::Ref<ui::GObject> pendingImage1;
    engine::Ref<ui::GObject> pendingImage2;
    bool pendingBackground = false;
    bool dirty = false;
    // Set while the manager has not handed the image out (new, or back in its free queue).
    bool pooled = true;
    float slotX = 0.0f;
};
