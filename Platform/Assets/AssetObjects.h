#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assets {

// A text asset: the file's raw bytes (scripts may be source or compiled chunks).
class TextAsset : public engine::Object {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes)
        : engine::Object(std::move(name)), data(std::move(bytes)) {}
    const std::vector<uint8_t>& Bytes() const { return data; }
    std::string Text() const { return std::string(data.begin(), data.end()); }

private:
    std::vector<uint8_t> data;
};

// A data asset read from JSON; configuration assets are of this kind.
class JsonAsset : public engine::Object {
public:
    JsonAsset(std::string name, nlohmann::json document)
        : engine::Object(std::move(name)), data(std::move(document)) {}
    const nlohmann::json& Data() const { return data; }

private:
    nlohmann::json data;
};

// An object template: the JSON document the engine instantiates a scene-object tree from.
class TemplateAsset : public engine::Object {
public:
    TemplateAsset(std::string name, nlohmann::json document)
        : engine::Object(std::move(name)), data(std::move(document)) {}
    const nlohmann::json& Document() const { return data; }

private:
    nlohmann::json data;
};

// An audio clip's metadata, read from a WAV file's header; playback is recorded, not heard.
class AudioClip : public engine::Object {
public:
    AudioClip(std::string name, uint32_t frequency, uint16_t channels, uint64_t samples)
        : engine::Object(std::move(name)), frequency(frequency), channels(channels), samples(samples) {}
    uint32_t GetFrequency() const { return frequency; }
    uint16_t GetChannels() const { return channels; }
    uint64_t GetSamples() const { return samples; }
    float GetLength() const { return frequency == 0 ? 0.0f : static_cast<float>(samples) / frequency; }

private:
    uint32_t frequency;
    uint16_t channels;
    uint64_t samples;
};

// Sprites are render objects; the asset system makes them from pictures.
using Sprite = render::Sprite;

// A font file (TrueType or OpenType bytes) for the UI toolkit's font registry.
class FontAsset : public engine::Object {
public:
    FontAsset(std::string name, std::vector<uint8_t> bytes)
        : engine::Object(std::move(name)), data(std::move(bytes)) {}
    const std::vector<uint8_t>& Bytes() const { return data; }

private:
    std::vector<uint8_t> data;
};

} // namespace assets
