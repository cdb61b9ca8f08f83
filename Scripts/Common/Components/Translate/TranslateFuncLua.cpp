/*
 * Registers the translation client for Lua. Scripts get the object through the Instance property
 * and call Translate, which passes through an adapter that wraps the script's function in a native
 * callback.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Delegate.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Components/Translate/TranslateFunc.h"
#include "Scripts/Common/Components/Translate/TranslateLua.h"

namespace {
using AnswerDelegate = lua::Delegate<std::string, std::string>;

void TranslateFromLua(TranslateFunc& self, const std::string& ckey, const std::string& source,
                      const std::string& sourceLanguage, const std::string& targetLanguage,
                      const AnswerDelegate& callBack) {
    TranslateCallback native;
    // An empty delegate leaves native empty, and the request routine then skips the call.
    if (callBack) {
        // Captured by value, because the answer arrives after this function has returned.
        native = [callBack](const std::string& key, const std::string& answer) {
            if (auto error = callBack.Invoke(key, answer))
                throw *error;
        };
    }
    self.Translate(ckey, source, sourceLanguage, targetLanguage, std::move(native));
}
} // namespace

void BindTranslateFunc(lua::Environment& environment) {
    lua::Class<TranslateFunc>(environment.State(), "TranslateFunc")
        .StaticProperty("Instance", [] { return TranslateFunc::Instance(); })
        .Method("Translate", &TranslateFromLua);
}
