#include "Platform/Lua/MethodDelegate.h"

#include "Platform/Lua/Bindable.h"
#include "Platform/Lua/Names.h"

#include <algorithm>
#include <string>

namespace lua {
namespace {

using detail::BindableMethod;
using detail::ClassInfo;

bool SameParameters(lua_State* L, const BindableMethod& method, const TypeList& types) {
    if (method.params.size() != types.size()) {
        return false;
    }
    for (size_t i = 0; i < types.size(); ++i) {
        if (!method.params[i](L).SameType(*types[i])) {
            return false;
        }
    }
    return true;
}

bool SameParameters(lua_State* L, const BindableMethod& a, const BindableMethod& b) {
    TypeList types;
    for (detail::TypeGetter param : b.params) {
        types.push_back(&param(L));
    }
    return SameParameters(L, a, types);
}

std::string TypeNames(const TypeList& types) {
    std::string text;
    for (size_t i = 0; i < types.size(); ++i) {
        text += (i ? ", " : "") + types[i]->Name();
    }
    return text;
}

// The methods of that name on the class and its bases, a class's own hiding a base's of the same
// parameters.
std::vector<const BindableMethod*> Candidates(lua_State* L, const ClassInfo& info, std::string_view name) {
    std::vector<const BindableMethod*> found;
    for (const ClassInfo* at = &info; at; at = at->base) {
        for (const auto& method : at->bindables) {
            if (method->name != name) {
                continue;
            }
            const bool hidden = std::any_of(found.begin(), found.end(), [&](const BindableMethod* seen) {
                return SameParameters(L, *seen, *method);
            });
            if (!hidden) {
                found.push_back(method.get());
            }
        }
    }
    return found;
}

const BindableMethod& Find(lua_State* L, const ClassInfo& info, std::string_view name,
                           const TypeList& paramTypes) {
    const std::string methodName(name);
    std::vector<const BindableMethod*> candidates = Candidates(L, info, name);
    if (!paramTypes.empty()) {
        for (const BindableMethod* method : candidates) {
            if (SameParameters(L, *method, paramTypes)) {
                return *method;
            }
        }
        throw ArgumentError(Format(names::kNoBindableOverload, info.name.c_str(), methodName.c_str(),
                                   TypeNames(paramTypes).c_str()));
    }
    if (candidates.empty()) {
        throw ArgumentError(Format(names::kNoBindableMethod, info.name.c_str(), methodName.c_str()));
    }
    if (candidates.size() > 1) {
        throw ArgumentError(Format(names::kAmbiguousMethod, info.name.c_str(), methodName.c_str(),
                                   static_cast<int>(candidates.size())));
    }
    return *candidates.front();
}

// Leaves the stack as it was.
Callback Bind(lua_State* L, const TypeObject& delegateType, const ClassInfo& info, int target,
              std::string_view name, const TypeList& paramTypes) {
    const BindableMethod& method = Find(L, info, name, paramTypes);
    if (method.isStatic != (target == 0) || !SameParameters(L, method, delegateType.Parameters())) {
        throw ArgumentError(Format(names::kMethodDoesNotFit, info.name.c_str(), method.name.c_str(),
                                   delegateType.Name().c_str()));
    }
    detail::PushBoundOverload(L, *method.call, target);
    Function function = Function::FromStack(L, -1);
    lua_pop(L, 1);
    return *CreateDelegate(delegateType, function);
}

} // namespace

void detail::AddBindable(lua_State*, ClassInfo& info, std::unique_ptr<BindableMethod> method) {
    MemberDoc doc = method->call->doc;
    doc.kind = method->isStatic ? MemberDoc::Kind::BindableStatic : MemberDoc::Kind::Bindable;
    info.doc.members.push_back(std::move(doc));
    info.bindables.push_back(std::move(method));
}

Callback BindStaticMethod(lua_State* L, const TypeObject& delegateType, const TypeObject& classType,
                          std::string_view methodName, const TypeList& paramTypes) {
    if (!classType.ClassOf()) {
        throw ArgumentError(Format(names::kNotAClassType, classType.Name().c_str()));
    }
    return Bind(L, delegateType, *classType.ClassOf(), 0, methodName, paramTypes);
}

Callback BindTargetMethod(lua_State* L, const TypeObject& delegateType, const Any& target,
                          std::string_view methodName, const TypeList& paramTypes) {
    if (!target.IsReference() || !target.AsReference().PushTo(L)) {
        throw ArgumentError(Format(names::kNotATarget, target.TypeName().c_str()));
    }
    const int at = lua_gettop(L);
    const detail::Holder* holder = detail::ToHolder(L, at);
    if (!holder) {
        lua_pop(L, 1);
        throw ArgumentError(Format(names::kNotATarget, target.TypeName().c_str()));
    }
    if (!holder->Get()) {
        lua_pop(L, 1);
        detail::ThrowDestroyed(holder->info);
    }
    try {
        Callback bound = Bind(L, delegateType, *holder->info, at, methodName, paramTypes);
        lua_pop(L, 1);
        return bound;
    } catch (...) {
        lua_pop(L, 1);
        throw;
    }
}

} // namespace lua
