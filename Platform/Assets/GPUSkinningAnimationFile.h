#pragma once

#include "Platform/Assets/GPUSkinningAnimation.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace assets {

// The baked skinning animation file (docs/formats.md): a header, a JSON description, then the bone
// texture as raw half-float RGBA texels.
namespace skinning_file {
inline constexpr std::uint32_t kFormatVersion = 1;
inline constexpr size_t kHeaderLength = 16;
inline constexpr size_t kTexelBytes = 8;
inline constexpr size_t kTexelsPerBone = 3;
inline constexpr std::int32_t kMaxTextureSide = 4096;
inline constexpr size_t kMaxDescriptionBytes = size_t{256} << 20;
inline constexpr size_t kMaxBones = 1024;
inline constexpr size_t kMaxClips = 4096;
inline constexpr size_t kMaxFrames = 1 << 16;
inline constexpr size_t kMaxEvents = 1 << 16;
inline constexpr size_t kMaxLodEntries = 64;
} // namespace skinning_file

// The file's bytes from a description and width x height x 8 texture bytes.
std::vector<std::uint8_t> EncodeGPUSkinningAnimation(const nlohmann::json& description,
                                                     std::span<const std::uint8_t> texture);

// The bone texture from raw half-float RGBA bytes: no mip chain, point filtering, not readable.
// None, with an error logged, when fewer than width x height x 8 bytes are given; bytes beyond
// that are not used.
std::shared_ptr<render::Texture2D> CreateBoneTexture(std::span<const std::uint8_t> raw, std::int32_t width,
                                                     std::int32_t height, const std::string& owner);

// None, with the reason, for bytes that break any rule of the format. Meshes and materials named by
// location are kept as locations (GPUSkinningAnimation::ResolveModel).
std::shared_ptr<GPUSkinningAnimation>
MakeGPUSkinningAnimation(const std::string& name, std::span<const std::uint8_t> bytes, std::string& error);
// The same checks without making the texture (for tools).
std::shared_ptr<GPUSkinningAnimation> CheckGPUSkinningAnimation(std::span<const std::uint8_t> bytes,
                                                                std::string& error);

} // namespace assets
