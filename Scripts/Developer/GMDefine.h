#pragma once

#include "Scripts/Developer/DeveloperTexts.h"
#include "Scripts/Developer/GMCommand.h"

#include <string>
#include <vector>

// The developer command groups and the generator of the scripts' command table.
struct GMDefine {
    bool filterExported = false;
    std::string path = developer_texts::kDefaultGMLuaPath;
    std::vector<GMCommandTag> list;

    // Writes the table beside `path` and renames it over `path`, so a failed run leaves the old file whole.
    // False when the file could not be written.
    bool GenGMLuaFile() const;
};
