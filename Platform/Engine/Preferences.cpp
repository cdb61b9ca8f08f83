/*
 * Keeps typed settings in one in-memory map and moves them to and from a JSON file. The getters,
 * setters and Save go through Loaded, which reads the file on first use, so setters change memory
 * only until Save writes everything out. Reload and SetFilePath read at once and replace the map,
 * dropping unsaved changes.
 */
#include "Platform/Engine/Preferences.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <variant>

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Value> values;
    std::string path;
    // True once a read has been tried, even one that failed.
    bool loaded = false;
};

Store& State() {
    static Store store;
    return store;
}

// Without an explicit path, the default is worked out on every call and so follows
// AppInfo::Current().
std::string PathOf(const Store& store) {
    if (!store.path.empty())
        return store.path;
    return (std::filesystem::path(AppInfo::Current().persistentDataPath) / texts::kPrefsFileName).string();
}

bool ReadFile(Store& store) {
    store.values.clear();
    // Set before any outcome is known, so a broken file is reported once and not again on each
    // access.
    store.loaded = true;
    const std::string path = PathOf(store);
    std::error_code error;
    // No file yet is a normal start: an empty store and success.
    if (!std::filesystem::exists(path, error))
        return true;
    try {
        std::ifstream in(path, std::ios::binary);
        nlohmann::json document = nlohmann::json::parse(in);
        if (!document.is_object())
            throw std::runtime_error("not an object");
        for (const auto& [key, entry] : document.items()) {
            // A missing type or value throws and fails the whole load, while an unrecognised type
            // text merely skips that entry.
            const std::string type = entry.at(texts::kPrefType).get<std::string>();
            const auto& value = entry.at(texts::kPrefValue);
            if (type == texts::kPrefInt)
                store.values[key] = value.get<int>();
            else if (type == texts::kPrefFloat)
                store.values[key] = value.get<float>();
            else if (type == texts::kPrefString)
                store.values[key] = value.get<std::string>();
        }
        return true;
    } catch (const std::exception& e) {
        // Drops the entries read before the failure, so the store is never half loaded.
        store.values.clear();
        LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kPrefsReadFailed), path, e.what()));
        return false;
    }
}

Store& Loaded() {
    Store& store = State();
    if (!store.loaded)
        ReadFile(store);
    return store;
}

// The stored type must match exactly. A key set with SetInt to 3 gives GetFloat its fallback, not
// 3.0, although HasKey reports true.
template <class T> T Get(const std::string& key, const T& fallback) {
    auto& values = Loaded().values;
    auto found = values.find(key);
    if (found == values.end())
        return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}
} // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) {
    // Replaces the type along with the value, so a key that held a text is an int from here on.
    Loaded().values[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value) {
    Loaded().values[key] = value;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Loaded().values[key] = value;
}

bool Preferences::HasKey(const std::string& key) {
    return Loaded().values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    Loaded().values.erase(key);
}

void Preferences::DeleteAll() {
    Loaded().values.clear();
}

bool Preferences::Save() {
    // Going through Loaded means that a Save before any other access reads the existing file first
    // instead of replacing it with an empty one.
    Store& store = Loaded();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : store.values) {
        nlohmann::json entry;
        // The type is stored beside the value because a JSON number alone would not reliably tell
        // an int from a float when read back.
        if (const int* i = std::get_if<int>(&value))
            entry = {{texts::kPrefType, texts::kPrefInt}, {texts::kPrefValue, *i}};
        else if (const float* f = std::get_if<float>(&value))
            entry = {{texts::kPrefType, texts::kPrefFloat}, {texts::kPrefValue, *f}};
        else
            entry = {{texts::kPrefType, texts::kPrefString},
                     {texts::kPrefValue, std::get<std::string>(value)}};
        document[key] = std::move(entry);
    }
    const std::filesystem::path path = PathOf(store);
    // Placed next to the target, so the rename stays within one directory.
    const std::filesystem::path temp = path.string() + std::string(texts::kTempSuffix);
    try {
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        {
            // The inner scope closes the stream before the rename, which Windows can refuse for an
            // open file. The flush pushes buffered data out, so that a full disk shows up in the
            // test below.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << document.dump(2);
            out.flush();
            if (!out)
                throw std::runtime_error("write failed");
        }
        std::filesystem::rename(temp, path);
        return true;
    } catch (const std::exception& e) {
        std::error_code ignored;
        // Uses the error code form, so a failed clean-up cannot throw out of the handler.
        std::filesystem::remove(temp, ignored);
        LogSink::Write(LogType::Error,
                       fmt::format(fmt::runtime(texts::kPrefsWriteFailed), path.string(), e.what()));
        return false;
    }
}

bool Preferences::Reload() {
    return ReadFile(State());
}

void Preferences::SetFilePath(const std::string& path) {
    State().path = path;
    ReadFile(State());
}

const std::string& Preferences::GetFilePath() {
    static std::string current;
    // The returned reference is to one shared string that the next call overwrites; copy it to
    // keep it.
    current = PathOf(State());
    return current;
}

} // namespace engine
