/*
 * Keeps an in-memory model of an event analytics SDK and a log of the calls it accepts. A call
 * first goes through Enter, which takes the one lock, throws any injected failure and checks the
 * properties; it then changes or reads the named instance and appends an AnalyticsCall. A call
 * that throws is therefore not logged. The setters and getters for tests take the lock directly,
 * so they neither fail by injection nor show up in the log.
 */
#include "Platform/Sdk/Analytics.h"

#include "Platform/Sdk/SdkException.h"
#include "Platform/Sdk/SdkTexts.h"

#include <map>
#include <mutex>

namespace sdk {
namespace {
struct Instance {
    // Empty while nobody is logged in; Logout returns it to that state.
    std::optional<std::string> accountId;
    std::optional<std::string> distinctId;
    nlohmann::json superProperties = nlohmann::json::object();
    nlohmann::json userProperties = nlohmann::json::object();
};

struct State {
    std::mutex lock;
    // The transparent comparator lets InstanceOf look up a string_view without building a string
    // first.
    std::map<std::string, Instance, std::less<>> instances;
    // An entry makes its operation throw on each call until SetFailure removes it or Reset clears
    // the map.
    std::map<AnalyticsOp, std::string> failures;
    std::optional<std::string> deviceId;
    std::vector<AnalyticsCall> calls;
};

// The mutex inside is not recursive, so this accessor, InstanceOf and Record don't lock; their
// callers must already hold it.
State& Sdk() {
    static State state;
    return state;
}

// Creates the instance on first mention, so even a getter with a new name adds an empty entry.
// References into a std::map stay valid when others are inserted, but not across Reset.
Instance& InstanceOf(State& state, std::string_view name) {
    auto found = state.instances.find(name);
    if (found == state.instances.end())
        found = state.instances.emplace(std::string(name), Instance{}).first;
    return found->second;
}

// Takes the lock, throws the injected failure, and checks that properties form an object.
std::unique_lock<std::mutex> Enter(AnalyticsOp op, const nlohmann::json* properties = nullptr) {
    // If a check below throws, unwinding releases the lock before the caller has touched any
    // instance.
    std::unique_lock guard(Sdk().lock);
    auto failure = Sdk().failures.find(op);
    if (failure != Sdk().failures.end())
        throw SdkException(failure->second);
    if (properties && !properties->is_object())
        throw SdkException(std::string(texts::kNotAnObject));
    // Ownership of the lock moves to the caller, whose local guard holds it until the whole
    // operation, logging included, is done. Dropping the return value would unlock at once.
    return guard;
}

// Two integers stay an integer, so 2 + 3 is 5; if either is a float the sum is a double, so 2 +
// 0.5 is 2.5. Both arguments must be numbers, which UserAdd checks beforehand.
nlohmann::json Sum(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number_integer() && b.is_number_integer())
        return a.get<int64_t>() + b.get<int64_t>();
    return a.get<double>() + b.get<double>();
}

// Properties and sent stay JSON null for operations that carry none, which tells them apart from
// an empty object.
void Record(AnalyticsOp op, std::string_view instance, std::string name = {},
            nlohmann::json properties = nullptr, nlohmann::json sent = nullptr) {
    Sdk().calls.push_back(
        {op, std::string(instance), std::move(name), std::move(properties), std::move(sent)});
}
} // namespace

void Analytics::Login(std::string_view instance, std::string accountId) {
    auto guard = Enter(AnalyticsOp::Login);
    // Copied here because the next line moves the string into the log.
    InstanceOf(Sdk(), instance).accountId = accountId;
    Record(AnalyticsOp::Login, instance, std::move(accountId));
}

void Analytics::Logout(std::string_view instance) {
    auto guard = Enter(AnalyticsOp::Logout);
    InstanceOf(Sdk(), instance).accountId.reset();
    Record(AnalyticsOp::Logout, instance);
}

void Analytics::Track(std::string_view instance, std::string event, const nlohmann::json& properties) {
    auto guard = Enter(AnalyticsOp::Track, &properties);
    // Works on a copy, so the event's properties don't stay behind as super properties. Super
    // {"a":1,"b":2} with event {"b":3} sends {"a":1,"b":3}.
    nlohmann::json sent = InstanceOf(Sdk(), instance).superProperties;
    sent.update(properties);
    Record(AnalyticsOp::Track, instance, std::move(event), properties, std::move(sent));
}

void Analytics::SetSuperProperties(std::string_view instance, const nlohmann::json& properties) {
    auto guard = Enter(AnalyticsOp::SetSuperProperties, &properties);
    // The merge is shallow: a key given again has its whole value replaced, nested objects
    // included.
    InstanceOf(Sdk(), instance).superProperties.update(properties);
    Record(AnalyticsOp::SetSuperProperties, instance, {}, properties);
}

void Analytics::UnsetSuperProperty(std::string_view instance, std::string_view name) {
    auto guard = Enter(AnalyticsOp::UnsetSuperProperty);
    // Erasing a name that isn't set changes nothing, yet the call is still logged.
    InstanceOf(Sdk(), instance).superProperties.erase(std::string(name));
    Record(AnalyticsOp::UnsetSuperProperty, instance, std::string(name));
}

void Analytics::ClearSuperProperties(std::string_view instance) {
    auto guard = Enter(AnalyticsOp::ClearSuperProperties);
    // Reset to an empty object, not null, because erasing by key throws on a null JSON value.
    InstanceOf(Sdk(), instance).superProperties = nlohmann::json::object();
    Record(AnalyticsOp::ClearSuperProperties, instance);
}

void Analytics::UserSet(std::string_view instance, const nlohmann::json& properties) {
    auto guard = Enter(AnalyticsOp::UserSet, &properties);
    InstanceOf(Sdk(), instance).userProperties.update(properties);
    Record(AnalyticsOp::UserSet, instance, {}, properties);
}

void Analytics::UserSetOnce(std::string_view instance, const nlohmann::json& properties) {
    auto guard = Enter(AnalyticsOp::UserSetOnce, &properties);
    auto& user = InstanceOf(Sdk(), instance).userProperties;
    // A key that is present keeps its value, even if that value is null; only absent keys are
    // written.
    for (const auto& [key, value] : properties.items())
        if (!user.contains(key))
            user[key] = value;
    Record(AnalyticsOp::UserSetOnce, instance, {}, properties);
}

void Analytics::UserAdd(std::string_view instance, const nlohmann::json& properties) {
    auto guard = Enter(AnalyticsOp::UserAdd, &properties);
    auto& user = InstanceOf(Sdk(), instance).userProperties;
    // All values are checked before any is added, so {"a":1,"b":"x"} throws and leaves "a" as it
    // was.
    for (const auto& [key, value] : properties.items())
        if (!value.is_number() || (user.contains(key) && !user[key].is_number()))
            throw SdkException(std::string(texts::kNotANumber));
    // An absent key takes the given value as its start; with 5 stored, adding 2 gives 7.
    for (const auto& [key, value] : properties.items())
        user[key] = user.contains(key) ? Sum(user[key], value) : value;
    Record(AnalyticsOp::UserAdd, instance, {}, properties);
}

void Analytics::UserUnset(std::string_view instance, std::string_view name) {
    auto guard = Enter(AnalyticsOp::UserUnset);
    InstanceOf(Sdk(), instance).userProperties.erase(std::string(name));
    Record(AnalyticsOp::UserUnset, instance, std::string(name));
}

std::optional<std::string> Analytics::GetDistinctId(std::string_view instance) {
    auto guard = Enter(AnalyticsOp::GetDistinctId);
    Record(AnalyticsOp::GetDistinctId, instance);
    return InstanceOf(Sdk(), instance).distinctId;
}

std::optional<std::string> Analytics::GetDeviceId() {
    auto guard = Enter(AnalyticsOp::GetDeviceId);
    // The device id is shared by all instances, so the log entry has an empty instance name.
    Record(AnalyticsOp::GetDeviceId, {});
    return Sdk().deviceId;
}

void Analytics::SetDistinctId(std::string_view instance, std::optional<std::string> id) {
    std::lock_guard guard(Sdk().lock);
    InstanceOf(Sdk(), instance).distinctId = std::move(id);
}

void Analytics::SetDeviceId(std::optional<std::string> id) {
    std::lock_guard guard(Sdk().lock);
    Sdk().deviceId = std::move(id);
}

void Analytics::SetFailure(AnalyticsOp op, std::optional<std::string> message) {
    std::lock_guard guard(Sdk().lock);
    if (message)
        Sdk().failures.insert_or_assign(op, std::move(*message));
    else
        Sdk().failures.erase(op);
}

std::optional<std::string> Analytics::AccountId(std::string_view instance) {
    std::lock_guard guard(Sdk().lock);
    return InstanceOf(Sdk(), instance).accountId;
}

nlohmann::json Analytics::SuperProperties(std::string_view instance) {
    std::lock_guard guard(Sdk().lock);
    return InstanceOf(Sdk(), instance).superProperties;
}

nlohmann::json Analytics::UserProperties(std::string_view instance) {
    std::lock_guard guard(Sdk().lock);
    return InstanceOf(Sdk(), instance).userProperties;
}

std::vector<AnalyticsCall> Analytics::Calls() {
    std::lock_guard guard(Sdk().lock);
    // Returns a copy made under the lock, so later calls don't alter what the test holds.
    return Sdk().calls;
}

void Analytics::Reset() {
    // Injected failures go too, so a test must set them again after a reset.
    std::lock_guard guard(Sdk().lock);
    Sdk().instances.clear();
    Sdk().failures.clear();
    Sdk().deviceId.reset();
    Sdk().calls.clear();
}

} // namespace sdk
