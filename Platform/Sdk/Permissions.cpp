/*
 * Models the phone's permission prompts with a granted set, a denied-for-good set and a list of
 * waiting requests, all under one lock. Request either answers from the sets or joins the list,
 * where Answer later picks it up. Both routes end in Deliver, which posts the handler to the
 * dispatcher instead of calling it.
 */
#include "Platform/Sdk/Permissions.h"

#include "Platform/Engine/Dispatcher.h"

#include <mutex>
#include <set>

namespace sdk {
namespace {
struct PendingRequest {
    std::string permission;
    PermissionCallbacks callbacks;
};

struct State {
    std::mutex lock;
    std::set<std::string, std::less<>> granted;
    std::set<std::string, std::less<>> deniedForGood;
    std::vector<PendingRequest> pending;
};

State& Phone() {
    static State state;
    return state;
}

void Deliver(PendingRequest request, PermissionAnswer answer) {
    // The closure owns the request, since by the time it runs the request has left the pending
    // list.
    engine::Dispatcher::Post([request = std::move(request), answer] {
        const auto& handler = answer == PermissionAnswer::Granted  ? request.callbacks.granted
                              : answer == PermissionAnswer::Denied ? request.callbacks.denied
                                                                   : request.callbacks.deniedForGood;
        // A caller may leave a handler empty; that answer is then dropped silently.
        if (handler)
            handler(request.permission);
    });
}
} // namespace

bool Permissions::Has(std::string_view permission) {
    std::lock_guard guard(Phone().lock);
    return Phone().granted.contains(permission);
}

void Permissions::Request(std::string permission, PermissionCallbacks callbacks) {
    std::unique_lock guard(Phone().lock);
    // Granted is looked up first when choosing the answer, so it wins if the name is in both sets.
    if (Phone().granted.contains(permission) || Phone().deniedForGood.contains(permission)) {
        auto answer = Phone().granted.contains(permission) ? PermissionAnswer::Granted
                                                           : PermissionAnswer::DeniedForGood;
        // Unlocks before posting, so the dispatcher is never entered with this lock held.
        guard.unlock();
        Deliver({std::move(permission), std::move(callbacks)}, answer);
        return;
    }
    // A plain Denied is stored in neither set, so asking again after one waits for a new answer.
    Phone().pending.push_back({std::move(permission), std::move(callbacks)});
}

void Permissions::Grant(std::string permission) {
    std::lock_guard guard(Phone().lock);
    // Clears the permanent denial; requests already waiting stay in the list until Answer is
    // called.
    if (auto found = Phone().deniedForGood.find(permission); found != Phone().deniedForGood.end())
        Phone().deniedForGood.erase(found);
    Phone().granted.insert(std::move(permission));
}

void Permissions::Revoke(std::string_view permission) {
    std::lock_guard guard(Phone().lock);
    // Doesn't record a denial, so a later request can be asked again.
    if (auto found = Phone().granted.find(permission); found != Phone().granted.end())
        Phone().granted.erase(found);
}

std::vector<std::string> Permissions::Pending() {
    std::lock_guard guard(Phone().lock);
    std::vector<std::string> names;
    for (const auto& request : Phone().pending)
        names.push_back(request.permission);
    return names;
}

size_t Permissions::Answer(std::string_view permission, PermissionAnswer answer) {
    // Matches are moved out under the lock and delivered after it is released, in request order.
    std::vector<PendingRequest> answered;
    {
        std::lock_guard guard(Phone().lock);
        auto& pending = Phone().pending;
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->permission == permission) {
                answered.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        // With nothing waiting the answer is ignored and neither set changes; Grant sets the state
        // without a request.
        if (answered.empty())
            return 0;
        if (answer == PermissionAnswer::Granted)
            Phone().granted.emplace(permission);
        if (answer == PermissionAnswer::DeniedForGood)
            Phone().deniedForGood.emplace(permission);
    }
    for (auto& request : answered)
        Deliver(std::move(request), answer);
    return answered.size();
}

void Permissions::Reset() {
    // Waiting requests are dropped without calling their handlers; answers already posted are not
    // recalled.
    std::lock_guard guard(Phone().lock);
    Phone().granted.clear();
    Phone().deniedForGood.clear();
    Phone().pending.clear();
}

} // namespace sdk
