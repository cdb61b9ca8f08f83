/*
 * Answers calls on a scripted Java object from a list of declared methods. Invoke first finds the
 * exact signature, then raises a failure set for that name, and only then runs the handler and
 * checks the kind of its answer. The methods, failures and object fields share one lock, which is
 * not held while a handler runs.
 */
#include "Platform/Java/ScriptedObject.h"

#include "Platform/Java/JavaTexts.h"

#include <algorithm>
#include <fmt/format.h>

namespace java {
namespace {
std::vector<ArgKind> KindsOf(const Args& args) {
    std::vector<ArgKind> kinds;
    kinds.reserve(args.size());
    for (const auto& arg : args)
        kinds.push_back(arg.Kind());
    return kinds;
}
} // namespace

ScriptedObject::ScriptedObject(std::string className) : className(std::move(className)) {}

void ScriptedObject::Define(std::string name, std::vector<ArgKind> params, ResultKind result,
                            Handler handler) {
    std::lock_guard guard(lock);
    // The result kind is left out of the comparison, as Java cannot overload on it alone: defining
    // f(Int) with a Long result removes an earlier f(Int) with an Int result.
    std::erase_if(methods, [&](const Method& m) { return m.name == name && m.params == params; });
    methods.push_back({std::move(name), std::move(params), result, std::move(handler)});
}

void ScriptedObject::SetFailure(std::string_view method, JavaException failure) {
    std::lock_guard guard(lock);
    // Erased first because emplace would keep a failure already set for this name.
    failures.erase(std::string(method));
    failures.emplace(std::string(method), std::move(failure));
}

void ScriptedObject::ClearFailure(std::string_view method) {
    std::lock_guard guard(lock);
    failures.erase(std::string(method));
}

Result ScriptedObject::Invoke(std::string_view method, const Args& args, ResultKind result) {
    Handler handler;
    {
        std::lock_guard guard(lock);
        auto kinds = KindsOf(args);
        auto found = std::find_if(methods.begin(), methods.end(), [&](const Method& m) {
            return m.name == method && m.params == kinds && m.result == result;
        });
        if (found == methods.end())
            throw JavaException(FailureKind::NoSuchMethod, fmt::format(texts::kNoSuchMethodFormat, method,
                                                                       Signature(kinds, result), className));
        // Checked after the signature lookup, so a call with no matching method reports
        // NoSuchMethod even when a failure is set for its name.
        auto failure = failures.find(method);
        if (failure != failures.end())
            throw failure->second;
        // The copy lets the handler run unlocked. It may then call Define on this same object,
        // which would deadlock under the lock and could invalidate the found iterator.
        handler = found->handler;
    }
    // This neutral value is the answer when the method was declared with an empty handler.
    Result answer = Result::Default(result);
    try {
        if (handler)
            answer = handler(args);
    } catch (const JavaException&) {
        throw;
    } catch (const std::exception& e) {
        throw JavaException(FailureKind::Raised, e.what());
    }
    // Thrown outside the try block, so a handler with the wrong result kind surfaces as a
    // logic_error and is not turned into a Raised Java failure.
    if (answer.Kind() != result)
        throw std::logic_error(fmt::format(texts::kWrongResultKind, method, ResultKindName(answer.Kind()),
                                           ResultKindName(result)));
    return answer;
}

void ScriptedObject::SetField(std::string name, std::shared_ptr<ScriptedObject> value) {
    std::lock_guard guard(lock);
    fields.insert_or_assign(std::move(name), std::move(value));
}

std::shared_ptr<ScriptedObject> ScriptedObject::GetField(std::string_view name) {
    std::lock_guard guard(lock);
    auto found = fields.find(name);
    if (found == fields.end())
        throw JavaException(FailureKind::NoSuchField,
                            fmt::format(texts::kNoSuchObjectFieldFormat, name, className));
    if (!found->second)
        throw JavaException(FailureKind::NullField,
                            fmt::format(texts::kNullObjectFieldFormat, name, className));
    return found->second;
}

} // namespace java
