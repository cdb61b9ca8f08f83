/*
 * Registers the controller's Init, Show and Hide for scripts, with the engine component as base;
 * webView and the field methods are not registered here.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/WebView/UIWebController.h"
#include "Scripts/Framework/WebView/WebViewLua.h"
#include "Scripts/Framework/WebView/WebViewTexts.h"

void BindUIWebController(lua::Environment& environment) {
    using W = UIWebController;
    lua::Class<W, engine::Component>(environment.State(), std::string(webview_texts::kLuaClass))
        .Method("Init", &W::Init)
        .Method("Show", &W::Show)
        .Method("Hide", &W::Hide);
}
