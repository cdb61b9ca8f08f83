#pragma once

#include <string>

namespace engine {

// Small settings that outlive the app: kept in memory, written by Save to one file (a temp file
// then a rename, so a crash never leaves half a file). Reload drops unsaved changes and reads
// the file again, as an app restart would.
class Preferences {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Returns false (and logs) when the file cannot be written.
    static bool Save();
    // Returns false (and logs) when the file exists but cannot be read; the store is then empty.
    static bool Reload();

    // Sets where the file lives and reloads from there.
    static void SetFilePath(const std::string& path);
    static const std::string& GetFilePath();
};

} // namespace engine
