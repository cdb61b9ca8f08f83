/*
 * Renders a model through a camera into a texture and shows that texture inside a UI graph object,
 * the holder. Initialize binds the holder, whose stage events then create the texture and switch
 * the scene object on and off. Update draws the view, and LateUpdate draws it again after a
 * change. Swipes turn the model, partly through tweens, and background images wait until their
 * textures exist. Release undoes the binding and hands the object to the manager for reuse, so
 * Initialize has to cope with what a former holder left.
 */
#include "Scripts/Framework/RenderImage/RenderImage.h"

#include "Platform/Engine/Layers.h"
#include "Platform/Engine/Time.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/PipelineCameraData.h"
#include "Platform/Render/RenderPipeline.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/GImage.h"
#include "Platform/UI/GLoader.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/UITexts.h"
#include "Scripts/Framework/RenderImage/ImageUV.h"
#include "Scripts/Framework/RenderImage/RenderImageManager.h"
#include "Scripts/Framework/RenderImage/RenderImageTexts.h"
#include "Scripts/LuaHost/Extensions/SceneObjectExtension.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace texts = render_image_texts;

namespace {

constexpr glm::vec4 kTransparentBlack{0.0f};
constexpr int kDepthBits = 24;
constexpr int kAntiAliasing = 2;
// Quad corners in the order of the UVs: left-bottom, left-top, right-top, right-bottom.
constexpr std::array<glm::vec3, 4> kQuadCorners{glm::vec3(-1.0f, -1.0f, 0.0f), glm::vec3(-1.0f, 1.0f, 0.0f),
                                                glm::vec3(1.0f, 1.0f, 0.0f), glm::vec3(1.0f, -1.0f, 0.0f)};
constexpr std::array<int, 6> kQuadTriangles{0, 1, 2, 2, 3, 0};

// A holder side truncated to whole units; never below 1, which a texture needs.
int TextureSide(float side) {
    // Half the int range still fits after rounding to float, while the maximum itself would round
    // up to 2^31, which int cannot hold. A side of 256.9 gives 256; 0.4 and NaN both give 1.
    constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return side >= 1.0f ? static_cast<int>(std::trunc(std::min(side, kLargest))) : 1;
}

// What a UI image shows; none for objects that show no texture.
const ui::TextureRegion* RegionOf(const ui::GObject& object) {
    if (const auto* image = dynamic_cast<const ui::GImage*>(&object))
        return &image->GetRegion();
    if (const auto* loader = dynamic_cast<const ui::GLoader*>(&object))
        return &loader->GetRegion();
    return nullptr;
}

// Null, an object of another kind and a region that holds no texture all count as having none.
bool HasTexture(const ui::GObject* object) {
    const ui::TextureRegion* region = object ? RegionOf(*object) : nullptr;
    return region && region->GetTexture();
}

// The glide and the spring-back are both tagged with this transform, so one Kill with the same
// target reaches either of them.
tween::TweenTarget TargetOf(const engine::Component& component) {
    return tween::TweenTarget::FromObject(component.GetSceneObject().GetTransform());
}

// The render-image layer, or -1 when content has not named it.
int RenderImageLayer() {
    return engine::Layers::NameToLayer(texts::kRenderImageLayer);
}

} // namespace

void RenderImage::Awake() {
    engine::Transform& self = GetSceneObject().GetTransform();
    const auto find = [&self](const std::string& path) { return path.empty() ? nullptr : self.Find(path); };
    ModelTrans = find(modelTransPath);
    BgModelTrans = find(bgModelTransPath);
    BgImageTrans = find(bgImageTransPath);
}

void RenderImage::Initialize(ui::GGraph& newHolder, ui::GObject* graphEvent, bool orthographic, bool newHdr,
                             const glm::vec3& pos) {
    // Handed back without a release, the image still carries its former holder's texture, image,
    // swipe and background request; none of them belongs to the new holder.
    DropHolder();
    ClearPendingBackground();
    holder = &newHolder;
    width = TextureSide(newHolder.GetWidth());
    height = TextureSide(newHolder.GetHeight());
    hdr = newHdr;

    // Looked up anew, because SetModel may have switched the reference to a camera inside the
    // former model. The two settings below act on this camera and so must follow.
    renderCamera = GetSceneObject().GetComponent<render::Camera>();
    SetOrthographic(orthographic);
    SetPostProcessing(hdr);

    image = std::make_shared<ui::Image>();
    newHolder.SetNativeObject(image);
    newHolder.SetPivot(0.0f, 0.0f);

    GetSceneObject().GetTransform().SetLocalPosition(pos);
    if (engine::Transform* model = ModelTrans.Get()) {
        model->SetLocalPosition(ModelInitPos);
        // glm takes w first, so this is the identity; it undoes the turns of an earlier use.
        model->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (graphEvent)
        AttachSwipe(*graphEvent);

    // The listeners hold a Ref and test it, where a raw pointer could dangle once this object is
    // destroyed.
    const engine::Ref<RenderImage> self(this);
    addedListener =
        newHolder.AddEventListener(std::string(ui::texts::EventAddedToStage), [self](ui::EventContext&) {
            if (self)
                self->OnAddedToStage();
        });
    removedListener =
        newHolder.AddEventListener(std::string(ui::texts::EventRemovedFromStage), [self](ui::EventContext&) {
            if (self)
                self->OnRemovedFromStage();
        });
    // A holder already on stage cannot be counted on to send the added event, so its handler is
    // called directly. Otherwise the object stays inactive until the event comes.
    if (newHolder.IsOnStage())
        OnAddedToStage();
    else
        GetSceneObject().SetActive(false);
}

void RenderImage::AttachSwipe(ui::GObject& graphEvent) {
    auto* gesture = ui::Gesture::Create<ui::SwipeGesture>(graphEvent);
    swipe = gesture;
    if (!gesture)
        return;
    const engine::Ref<RenderImage> self(this);
    gesture->AddEventListener(std::string(ui::texts::EventSwipeBegin), [self](ui::EventContext&) {
        // Stops a glide or spring-back that is still running, which would otherwise turn the model
        // against the new swipe.
        if (self)
            tween::TweenManager::Instance().Kill(TargetOf(*self));
    });
    gesture->AddEventListener(std::string(ui::texts::EventSwipeMove), [self](ui::EventContext&) {
        if (self && self->swipe)
            self->TurnModel(self->RotateSpeed * -self->swipe->GetDelta().x);
    });
    gesture->AddEventListener(std::string(ui::texts::EventSwipeEnd), [self](ui::EventContext&) {
        if (self && self->swipe)
            self->OnSwipeEnd(self->swipe->GetVelocity().x);
    });
}

void RenderImage::TurnModel(float degrees) {
    if (engine::Transform* model = ModelTrans.Get())
        model->Rotate(glm::vec3(0.0f, degrees, 0.0f));
}

// Lets the turn run out after a swipe. The tween's value is the remaining speed, falling from the
// release velocity to 0, and the completion callback then starts the spring-back.
void RenderImage::OnSwipeEnd(float velocity) {
    const engine::Ref<RenderImage> self(this);
    tween::TweenManager::Instance()
        .To(velocity, 0.0f, SwipeTweenDuration)
        ->SetEase(tween::Ease::QuadOut)
        .SetTarget(TargetOf(*this))
        .OnUpdate([self](tween::Tween& step) {
            // The speed is scaled by the frame time: value 300, a frame of 0.02 and RotateSpeed
            // 0.5 give a turn of -3.
            if (self)
                self->TurnModel(engine::Time::GetUnscaledDeltaTime() * -step.Value() * self->RotateSpeed);
        })
        .OnComplete([self](tween::Tween&) {
            if (self)
                self->SpringBack();
        });
}

// Brings the y component of the model's rotation quaternion, which is not an angle, back to 0. The
// duration grows with the distance: a start of -0.5 takes half of springBackDuration, which is
// also the longest possible time, as no component of a unit quaternion exceeds 1 in size.
void RenderImage::SpringBack() {
    engine::Transform* model = ModelTrans.Get();
    if (!model)
        return;
    const float start = model->GetRotation().y;
    const engine::Ref<engine::Transform> target(model);
    tween::TweenManager::Instance()
        .To(start, 0.0f, springBackDuration * std::abs(start))
        ->SetEase(tween::Ease::QuadInOut)
        .SetTarget(TargetOf(*this))
        .OnUpdate([target](tween::Tween& step) {
            engine::Transform* turned = target.Get();
            if (!turned)
                return;
            glm::quat rotation = turned->GetRotation();
            rotation.y = step.Value();
            // Writing one component leaves the quaternion off unit length.
            const float length = glm::length(rotation);
            // The length reaches 0 after an exact half turn about y, where y was the only
            // component left; dividing would then give NaN, so the identity is used.
            turned->SetRotation(length > 0.0f ? rotation / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        });
}

void RenderImage::OnAddedToStage() {
    // Handed back without a release, the image may still hear its former holder.
    if (pooled)
        return;
    // A texture from an earlier stay on stage is kept, because leaving the stage only deactivates
    // the object.
    if (!texture)
        CreateRenderTexture();
    GetSceneObject().SetActive(true);
    dirty = true;
}

void RenderImage::OnRemovedFromStage() {
    GetSceneObject().SetActive(false);
}

void RenderImage::CreateRenderTexture() {
    if (texture)
        return;
    render::RenderTextureDescriptor descriptor;
    descriptor.width = width;
    descriptor.height = height;
    descriptor.depthBufferBits = kDepthBits;
    descriptor.colorFormat =
        hdr ? render::RenderTextureFormat::DefaultHDR : render::RenderTextureFormat::ARGB32;
    descriptor.msaaSamples = kAntiAliasing;
    descriptor.filterMode = render::FilterMode::Bilinear;
    descriptor.useMipMap = false;
    texture = std::make_shared<render::RenderTexture>(descriptor);
    texture->SetAnisoLevel(0);
    texture->Clear(kTransparentBlack);
    if (render::Camera* camera = renderCamera.Get())
        camera->SetTargetTexture(texture.get());
    if (image)
        image->SetTexture(texture.get());
}

// Undoes CreateRenderTexture. The UI image and the camera were given raw pointers, so both are
// reset and do not keep the address of the destroyed texture.
void RenderImage::ReleaseRenderTexture() {
    if (!texture)
        return;
    engine::Object::DestroyImmediate(texture.get());
    texture.reset();
    if (image)
        image->SetTexture(nullptr);
    if (render::Camera* camera = renderCamera.Get())
        camera->SetTargetTexture(nullptr);
}

void RenderImage::RenderModelView() {
    render::Camera* camera = renderCamera.Get();
    if (!texture || !camera)
        return;
    // The shadow distance and the active texture are global to the renderer, so both are saved and
    // put back after the draw; otherwise later rendering would inherit this view's values.
    const float shadowDistance = render::RenderPipeline::GetShadowDistance();
    render::RenderPipeline::SetShadowDistance(ShadowDistance);
    render::RenderTexture* previous = render::RenderTexture::GetActive();
    render::RenderTexture::SetActive(texture.get());
    texture->Clear(kTransparentBlack);
    camera->Render();
    render::RenderTexture::SetActive(previous);
    render::RenderPipeline::SetShadowDistance(shadowDistance);
}

void RenderImage::Update() {
    // A missing texture makes SetBgImage file the request again, so this repeats until it is
    // settled. The pointers are taken out before the call, since SetBgImage starts by clearing
    // these references.
    if (pendingBackground)
        SetBgImage(pendingImage1.Get(), pendingImage2.Get());
    RenderModelView();
}

// Draws once more in a frame with a change, so that content set after Update does not wait for the
// next frame.
void RenderImage::LateUpdate() {
    if (!dirty)
        return;
    dirty = false;
    RenderModelView();
}

void RenderImage::SetModel(engine::SceneObject* go, bool useModelCamera) {
    if (!go)
        return;
    if (useModelCamera) {
        if (auto* camera = go->GetComponentInChildren<render::Camera>()) {
            // RenderModelView calls Render itself; an enabled camera could also draw on its own.
            camera->SetEnabled(false);
            // The texture may not exist yet; CreateRenderTexture then hands it to renderCamera,
            // which is this camera from here on.
            camera->SetTargetTexture(texture.get());
            renderCamera = camera;
        }
    }
    SceneObjectExtension::SetLayer(*go, RenderImageLayer());
    go->GetTransform().SetParent(ModelTrans.Get(), false);
    dirty = true;
}

void RenderImage::SetBgModel(engine::SceneObject* go) {
    if (!go)
        return;
    SceneObjectExtension::SetLayer(*go, RenderImageLayer());
    go->GetTransform().SetParent(BgModelTrans.Get(), false);
    // Release hides this parent, so a reused image has to show it again.
    if (engine::Transform* background = BgModelTrans.Get())
        background->GetSceneObject().SetActive(true);
    dirty = true;
}

void RenderImage::SetBgImage(ui::GObject* image1, ui::GObject* image2) {
    // A new call replaces a request that is still waiting, and a null first image just cancels it.
    ClearPendingBackground();
    // An image disposed while it was waiting can never get its texture.
    if (!image1 || image1->IsDisposed() || (image2 && image2->IsDisposed()))
        return;
    if (!HasTexture(image1) || (image2 && !HasTexture(image2))) {
        pendingImage1 = image1;
        pendingImage2 = image2;
        pendingBackground = true;
        return;
    }
    ShowBackgroundQuad(*image1, image2);
    dirty = true;
}

// Cuts out of each image the part that the holder covers and puts it on the background quad. Both
// images must have a region with a texture, which SetBgImage has checked, because RegionOf is
// dereferenced here without a test.
void RenderImage::ShowBackgroundQuad(ui::GObject& image1, ui::GObject* image2) {
    engine::Transform* quad = BgImageTrans.Get();
    ui::GGraph* shown = holder.Get();
    if (!quad || !shown)
        return;
    // The render image's rectangle in an image's local space.
    const auto coveredBy = [shown, this](const ui::GObject& target) {
        const glm::vec2 a = target.GlobalToLocal(shown->LocalToGlobal({0.0f, 0.0f}));
        const glm::vec2 b = target.GlobalToLocal(
            shown->LocalToGlobal({static_cast<float>(width), static_cast<float>(height)}));
        // The corners can change places when the two local spaces are flipped or turned against
        // each other; MinMaxRect is given them in order.
        const glm::vec2 low = glm::min(a, b);
        const glm::vec2 high = glm::max(a, b);
        return ComputeImageUV(*RegionOf(target), target.GetSize(),
                              engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y));
    };
    const ImageUV first = coveredBy(image1);
    // Nothing of the image lies under the render image: no quad rather than one of zero size.
    if (first.empty) {
        quad->GetSceneObject().SetActive(false);
        return;
    }
    quad->GetSceneObject().SetActive(true);
    glm::vec3 position = quad->GetPosition();
    if (const render::Camera* camera = renderCamera.Get())
        position.z = camera->GetFarClipPlane();
    quad->SetPosition(position);

    auto mesh = std::make_shared<render::Mesh>();
    mesh->SetVertices(kQuadCorners);
    mesh->SetUVs(0, std::span<const glm::vec2>(first.uvs));
    // The second image may differ in size and place, so it gets its own UVs, in channel 1.
    if (image2) {
        const ImageUV second = coveredBy(*image2);
        mesh->SetUVs(1, std::span<const glm::vec2>(second.uvs));
    }
    const std::array<glm::vec4, 4> white{glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};
    mesh->SetColors(white);
    mesh->SetTriangles(kQuadTriangles);
    mesh->UploadMeshData(true);
    if (auto* filter = quad->GetSceneObject().GetComponent<render::MeshFilter>())
        filter->SetMesh(mesh);
    if (auto* renderer = quad->GetSceneObject().GetComponent<render::MeshRenderer>()) {
        if (const std::shared_ptr<render::Material> material = renderer->GetMaterial()) {
            material->SetMainTexture(RegionOf(image1)->GetTexture());
            if (image2)
                material->SetTexture(texts::kSecondTextureProperty, RegionOf(*image2)->GetTexture());
        }
    }
}

bool RenderImage::GetOrthographic() const {
    const render::Camera* camera = renderCamera.Get();
    return camera && camera->IsOrthographic();
}

bool RenderImage::GetPostProcessing() const {
    const render::Camera* camera = renderCamera.Get();
    // Reads as off without a camera or its data; unlike the setter, this adds no component.
    const render::PipelineCameraData* data = camera ? render::PipelineCameraData::Of(*camera) : nullptr;
    return data && data->GetRenderPostProcessing();
}

void RenderImage::SetOrthographic(bool value) {
    if (render::Camera* camera = renderCamera.Get())
        camera->SetOrthographic(value);
}

void RenderImage::SetPostProcessing(bool value) {
    render::Camera* camera = renderCamera.Get();
    if (!camera)
        return;
    render::PipelineCameraData* data = render::PipelineCameraData::Of(*camera);
    if (!data)
        data = camera->GetSceneObject().AddComponent<render::PipelineCameraData>();
    if (data)
        data->SetRenderPostProcessing(value);
}

void RenderImage::UnhookHolder() {
    if (ui::GGraph* current = holder.Get()) {
        if (addedListener != 0)
            current->RemoveEventListener(std::string(ui::texts::EventAddedToStage), addedListener);
        if (removedListener != 0)
            current->RemoveEventListener(std::string(ui::texts::EventRemovedFromStage), removedListener);
    }
    // 0 stands for no listener. The numbers are reset even when the holder is gone, so a repeated
    // call removes nothing.
    addedListener = 0;
    removedListener = 0;
}

void RenderImage::HideObjectOf(const engine::Ref<engine::Transform>& transform) {
    if (engine::Transform* live = transform.Get())
        live->GetSceneObject().SetActive(false);
}

// Cuts the ties to the holder: texture, native object, listeners, UI image, swipe and tweens. Each
// step copes with a part that is already gone, so Initialize, Release and OnDestroy can all call
// it, also in succession. The holder's native object is cleared only if it is still this image, so
// one set by others stays.
void RenderImage::DropHolder() {
    ReleaseRenderTexture();
    // The holder may have been disposed with its window; then it hosts nothing any more.
    if (ui::GGraph* current = holder.Get(); current && current->GetNativeObject() == image.get())
        current->SetNativeObject(nullptr);
    UnhookHolder();
    holder = nullptr;
    if (image) {
        image->Dispose();
        image.reset();
    }
    if (ui::SwipeGesture* gesture = swipe.Get())
        gesture->Dispose();
    swipe = nullptr;
    // A tween left running would go on turning the model for the next holder.
    tween::TweenManager::Instance().Kill(TargetOf(*this));
}

void RenderImage::ClearPendingBackground() {
    pendingBackground = false;
    pendingImage1 = nullptr;
    pendingImage2 = nullptr;
}

void RenderImage::Release() {
    // Stops a repeated Release from handing an object that is already pooled to the manager again.
    if (pooled)
        return;
    DropHolder();
    HideObjectOf(BgModelTrans);
    HideObjectOf(BgImageTrans);
    ClearPendingBackground();
    // Comes last: the manager may give the object out again, so nothing of the old binding may
    // remain.
    RenderImageManager::PutRenderImage(this);
}

// Calls DropHolder rather than Release, because an object being destroyed must not go back to the
// manager.
void RenderImage::OnDestroy() {
    DropHolder();
}
