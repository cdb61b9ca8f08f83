#pragma once

#include "Platform/Assets/Services.h"

#include <string>

// Answers from the built-in file list whether a file ships inside the app.
class GameBuildinQueryServices : public assets::IBuildinQueryServices {
public:
    bool QueryStreamingAssets(const std::string& packageName, const std::string& fileName) override;
};
