/*
 * Exposes render images and their manager to Lua. A script obtains an image through the manager's
 * static functions, then fills and adjusts it through the methods and properties bound on the
 * image class. Public fields such as RotateSpeed are not bound here; they are set from the
 * template instead.
 */
#include "Scripts/Framework/RenderImage/RenderImageLua.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/RenderImage/RenderImage.h"
#include "Scripts/Framework/RenderImage/RenderImageManager.h"
#include "Scripts/Framework/RenderImage/RenderImageTexts.h"

void BindRenderImage(lua::Environment& environment) {
    lua_State* L = environment.State();
    using R = RenderImage;
    lua::Class<R, engine::Component>(L, render_image_texts::kLuaRenderImage)
        .Method("Initialize",
                [](R& image, ui::GGraph* holder, ui::GObject* graphEvent, bool orthographic, bool hdr,
                   const glm::vec3& pos) {
                    // Initialize takes the holder by reference, so a null holder has to be stopped
                    // here; the call then does nothing.
                    if (holder)
                        image.Initialize(*holder, graphEvent, orthographic, hdr, pos);
                })
        .Method("SetModel", &R::SetModel)
        .Method("SetBgModel", &R::SetBgModel)
        .Method("SetBgImage", &R::SetBgImage)
        .Method("Release", &R::Release)
        .Property("Orthographic", &R::GetOrthographic, &R::SetOrthographic)
        .Property("PostProcessing", &R::GetPostProcessing, &R::SetPostProcessing);
    using M = RenderImageManager;
    lua::Class<M, engine::Component>(L, render_image_texts::kLuaRenderImageManager)
        .Static("LoadManagerAsset", &M::LoadManagerAsset)
        .Static("GetRenderImage", &M::GetRenderImage)
        .Static("PutRenderImage", &M::PutRenderImage)
        .Static("LightenRenderImage", &M::LightenRenderImage);
}
