#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

// The names of the files that ship inside the app, read once from the built-in file list. Main thread only.
class StreamingAssetsHelper {
public:
    // Reads the list at most once; a list that cannot be read leaves the set empty and is not read again.
    static void Init();
    // Exact, case-sensitive match; the package name does not matter (one list serves every package).
    static bool FileExists(const std::string& packageName, const std::string& fileName);

    // One name a line; CRLF line ends and blank lines are tolerated.
    static std::unordered_set<std::string> ParseFileList(std::string_view text);
    // Forgets the list, as a new process would, so that the next query reads it again.
    static void Reset();

private:
    static bool initialised;
    static std::unordered_set<std::string> streamingFiles;
};
