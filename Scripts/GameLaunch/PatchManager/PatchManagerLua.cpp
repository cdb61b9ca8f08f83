/*
 * Exposes the patch manager to Lua: its calls, its state and the event handler a script installs.
 * Scripts start the work through the bound methods and follow it through OnUpdateEvent, which
 * RaiseUpdateEvent invokes by way of ScriptEventHandler. Progress and version entry are handed out
 * as copies, so a script reads the property again to see newer values.
 */
#include "Scripts/GameLaunch/PatchManager/PatchManagerLua.h"

#include "Platform/Lua/Any.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Delegate.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"

namespace {

// Each of these texts is attached by the Doc call that directly follows the member it describes.
constexpr const char* kStartUpdateDoc =
    "Starts the content update, resuming an interrupted one; its events reach OnUpdateEvent by name.";
constexpr const char* kCheckUpdateDoc =
    "Starts a fresh version check; the work of an interrupted update is cleared.";
constexpr const char* kStartDownloadResDoc = "Answers NeedUpdateRes: downloads and applies the patch.";
constexpr const char* kSkipUpdateDoc = "Answers NeedUpdateRes: no update now; raises SkipUpdate.";
constexpr const char* kOnUpdateEventDoc = "Called with each update event's name.";
constexpr const char* kErrorDoc = "Why the last failure event was raised.";
constexpr const char* kCanRetryDoc = "Whether offering a retry makes sense after the last event.";

constexpr const char* kClearArgumentError = "ClearAllCacheFiles expects a boolean (or no argument)";

using EventDelegate = lua::Delegate<std::string>;

// The native handler that forwards events to a script's function; kept so the script can read it back.
struct ScriptEventHandler {
    EventDelegate delegate;
    // A failure in the script is thrown on to RaiseUpdateEvent, whose catch logs it if it is a
    // std::exception.
    void operator()(const std::string& eventName) const {
        if (auto failure = delegate.Invoke(eventName))
            throw *failure;
    }
};

// The stored function reveals its target only when asked for the exact type. With no handler, or
// one set by native code, the script therefore gets an empty delegate.
EventDelegate GetOnUpdateEvent(const PatchManager& self) {
    const auto* handler = self.OnUpdateEvent.target<ScriptEventHandler>();
    return handler ? handler->delegate : EventDelegate();
}

// An empty delegate clears the handler instead of being wrapped: a wrapped one would make
// OnUpdateEvent look set, and RaiseUpdateEvent would invoke it.
void SetOnUpdateEvent(PatchManager& self, const EventDelegate& delegate) {
    if (delegate)
        self.OnUpdateEvent = ScriptEventHandler{delegate};
    else
        self.OnUpdateEvent = nullptr;
}

// The properties have getters only. The progress value is atomic because a stage worker updates it
// while the main thread reads, hence the explicit load.
void BindProgress(lua_State* L) {
    using P = UpdateProgressInfo;
    // A snapshot per read: a script keeping it cannot outlive the manager's record.
    lua::Class<P>(L, "UpdateProgressInfo", lua::Semantics::Value)
        .Property("sizeToDownload", [](const P& self) { return self.sizeToDownload; })
        .Property("sizeDownloaded", [](const P& self) { return self.sizeDownloaded; })
        .Property("numFilesToDownload", [](const P& self) { return self.numFilesToDownload; })
        .Property("numFilesDownloaded", [](const P& self) { return self.numFilesDownloaded; })
        .Property("progress", [](const P& self) { return self.progress.load(); })
        .Property("speed", [](const P& self) { return self.speed; });
}

// The names given here are what scripts use, so renaming a native member must leave the strings
// alone. RemoteVersion returns a copy, so a script that changes a field does not alter the
// manager's own entry.
void BindVersionInfo(lua_State* L) {
    using V = VersionInfo;
    lua::Class<V>(L, "VersionInfo", lua::Semantics::Value)
        .Field("bundleId", &V::bundleId)
        .Field("version", &V::version)
        .Field("res", &V::res)
        .Field("latestRes", &V::latestRes)
        .Field("appUrl", &V::appUrl)
        .Field("rv", &V::rv)
        .Field("server", &V::server)
        .Field("loginType", &V::loginType)
        .Field("sr", &V::sr)
        .Field("gf", &V::gf)
        .Field("videoBlackList", &V::videoBlackList);
}

} // namespace

void BindPatchManager(lua::Environment& environment) {
    lua_State* L = environment.State();
    // The two record types are registered ahead of the manager class, whose UpdateProgress and
    // RemoteVersion properties return them.
    BindProgress(L);
    BindVersionInfo(L);
    using P = PatchManager;
    // ForceUpdate can be written by a script, but the next comparison of resource versions sets it
    // again. IsSimple, GF and SR are static and stay false until a version entry has been found.
    // ClearAllCacheFiles is bound twice: without an argument it also empties the sandbox, like the
    // native default.
    lua::Class<P>(L, "PatchManager")
        .StaticProperty("Instance", [] { return P::Instance(); })
        .Method("StartUpdate", &P::StartUpdate)
        .Doc(kStartUpdateDoc)
        .Method("CheckUpdate", &P::CheckUpdate)
        .Doc(kCheckUpdateDoc)
        .Method("StartDownloadRes", &P::StartDownloadRes)
        .Doc(kStartDownloadResDoc)
        .Method("SkipUpdate", &P::SkipUpdate)
        .Doc(kSkipUpdateDoc)
        .Static("ClearAllCacheFiles", [] { P::ClearAllCacheFiles(true); })
        .Static("ClearAllCacheFiles",
                [](const lua::Any& clearSandbox) {
                    // The argument is taken as Any and tested, so that a wrong type raises an
                    // error instead of being converted into a choice about deleting files.
                    if (!clearSandbox.IsBool())
                        throw lua::ArgumentError(kClearArgumentError);
                    P::ClearAllCacheFiles(clearSandbox.AsBool());
                })
        .Static("bspath", &P::bspath)
        .Property("UpdateProgress", [](P& self) { return self.GetUpdateProgress(); })
        .Property("Error", [](const P& self) { return self.GetError(); })
        .Doc(kErrorDoc)
        .Property("CanRetry", &P::GetCanRetry)
        .Doc(kCanRetryDoc)
        .Property("ForceUpdate", &P::GetForceUpdate, &P::SetForceUpdate)
        .Property("MaxVersionFileBytes", &P::GetMaxVersionFileBytes, &P::SetMaxVersionFileBytes)
        .Property("RemoteVersion", [](const P& self) { return self.GetRemoteVersion(); })
        .Property("OnUpdateEvent", &GetOnUpdateEvent, &SetOnUpdateEvent)
        .Doc(kOnUpdateEventDoc)
        .StaticProperty("IsSimple", &P::GetIsSimple)
        .StaticProperty("GF", &P::GetGF)
        .StaticProperty("SR", &P::GetSR);
}
