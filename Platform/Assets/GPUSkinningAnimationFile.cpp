/*
 * Turns the bytes of a baked skinning animation into a GPUSkinningAnimation, and a description
 * with texture bytes back into such a file. Decode checks the header, cuts the rest into JSON text
 * and texture bytes, and hands both to Read, which builds the bones first and then the clips,
 * whose frames are measured against the bone count. The small readers test a JSON value's type and
 * range before converting it and throw FormError on a breach, which Decode turns into a null
 * result with a reason. The Make and Check entry points differ only in the name they pass and in
 * whether the bone texture is made.
 */
#include "Platform/Assets/GPUSkinningAnimationFile.h"

#include "Platform/Assets/GPUSkinningTexts.h"
#include "Platform/Assets/LittleEndian.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace assets {
namespace {

using nlohmann::json;
namespace texts = skinning_texts;

// Carries the reason from a nested reader up to Decode, which catches this type alone. A reader
// that let a nlohmann exception out instead would bypass the error string.
struct FormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One message serves both a missing key and a value of the wrong kind. Being noreturn, it lets
// callers use the value right after their test.
[[noreturn]] void Fail(std::string_view key) {
    throw FormError(fmt::format(fmt::runtime(texts::ErrKey), key));
}

// The pointer refers into the parsed document and lives as long as it. A key that holds JSON null
// counts as present, so the optional readers refuse it instead of using their fallback. On a value
// that is not an object, find reports nothing, as if the keys were absent, which is why callers
// test is_object first.
const json* Member(const json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const json& Required(const json& object, const char* key) {
    const json* value = Member(object, key);
    if (!value)
        Fail(key);
    return *value;
}

// Finite as a float too: a double past the float range would turn into an infinity.
float Number(const json& value, std::string_view key) {
    // The type test has to come first: get<float> on a string throws nlohmann's own exception,
    // which Decode does not catch. Integers pass as numbers; 1e39 is finite as a double but not as
    // a float, so it fails.
    if (!value.is_number() || !std::isfinite(value.get<float>()))
        Fail(key);
    return value.get<float>();
}

// Both bounds are inclusive and are compared in 64 bits before narrowing, so 2147483648 is refused
// instead of wrapping to a negative value. A number written as 3.0 is refused too, since JSON
// parsing makes it a float.
std::int32_t Integer(const json& value, std::string_view key, std::int64_t low, std::int64_t high) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < low || value.get<std::int64_t>() > high)
        Fail(key);
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// An absent key and an empty string give the same result, so callers cannot tell them apart.
std::string Text(const json& object, const char* key) {
    const json* value = Member(object, key);
    if (!value)
        return {};
    if (!value->is_string())
        Fail(key);
    return value->get<std::string>();
}

float OptionalNumber(const json& object, const char* key, float fallback) {
    const json* value = Member(object, key);
    return value ? Number(*value, key) : fallback;
}

std::int32_t OptionalInteger(const json& object, const char* key, std::int32_t fallback) {
    const json* value = Member(object, key);
    return value ? Integer(*value, key, kIntMin, kIntMax) : fallback;
}

bool OptionalBool(const json& object, const char* key) {
    const json* value = Member(object, key);
    if (!value)
        return false;
    if (!value->is_boolean())
        Fail(key);
    return value->get<bool>();
}

// An optional list, at most limit entries long.
const json& List(const json& object, const char* key, size_t limit) {
    // Static, so the reference returned for an absent key stays valid while the caller loops over
    // it.
    static const json empty = json::array();
    const json* value = Member(object, key);
    if (!value)
        return empty;
    if (!value->is_array())
        Fail(key);
    // Tested before any entry is read, so an oversized list costs no conversion work.
    if (value->size() > limit)
        throw FormError(fmt::format(fmt::runtime(texts::ErrCount), value->size(), key, limit));
    return *value;
}

// 16 numbers, column by column.
glm::mat4 Matrix(const json& value, std::string_view key) {
    if (!value.is_array() || value.size() != 16)
        Fail(key);
    glm::mat4 m;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            m[c][r] = Number(value[static_cast<size_t>(c * 4 + r)], key);
    return m;
}

// x, y, z, w.
glm::quat Quaternion(const json& object, const char* key) {
    const json* value = Member(object, key);
    if (!value)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (!value->is_array() || value->size() != 4)
        Fail(key);
    // The file puts w last while glm's constructor takes it first, hence index 3 leads. The list
    // [0, 0, 0, 1] is therefore the identity, the same as an absent key. The length is not
    // normalised here.
    return glm::quat(Number((*value)[3], key), Number((*value)[0], key), Number((*value)[1], key),
                     Number((*value)[2], key));
}

// Valid indices run from 0 to boneCount - 1, so with no bones every index fails. The sign is
// tested before the cast, which would turn -1 into a huge value.
void CheckBone(std::int64_t index, size_t boneCount, std::string_view where) {
    if (index < 0 || static_cast<size_t>(index) >= boneCount)
        throw FormError(fmt::format(fmt::runtime(texts::ErrBoneIndex), index, where, boneCount));
}

// boneCount is the length of the whole JSON list, not the number of bones read so far, so a bone
// may name a parent or child that comes later in the file.
GPUSkinningBone ReadBone(const json& entry, size_t boneCount) {
    if (!entry.is_object())
        Fail(texts::KeyBones);
    GPUSkinningBone bone;
    bone.name = Text(entry, texts::KeyName);
    bone.guid = Text(entry, texts::KeyGuid);
    if (const json* bindpose = Member(entry, texts::KeyBindpose))
        bone.bindpose = Matrix(*bindpose, texts::KeyBindpose);
    bone.parentBoneIndex = OptionalInteger(entry, texts::KeyParentBoneIndex, -1);
    // -1 marks a bone without a parent and is the one value allowed outside the bone range.
    if (bone.parentBoneIndex != -1)
        CheckBone(bone.parentBoneIndex, boneCount, texts::KeyParentBoneIndex);
    for (const json& child : List(entry, texts::KeyChildren, skinning_file::kMaxBones)) {
        bone.childrenBonesIndices.push_back(Integer(child, texts::KeyChildren, kIntMin, kIntMax));
        CheckBone(bone.childrenBonesIndices.back(), boneCount, texts::KeyChildren);
    }
    bone.isExposed = OptionalBool(entry, texts::KeyIsExposed);
    return bone;
}

// Bone paths and trees walk parents and children: neither may run in a cycle.
void CheckHierarchy(const std::vector<GPUSkinningBone>& bones) {
    for (size_t i = 0; i < bones.size(); ++i) {
        std::int32_t at = bones[i].parentBoneIndex;
        for (size_t steps = 0; at != -1; ++steps) {
            // The step limit catches a loop that never returns to bone i. With parents 0→1, 1→2,
            // 2→1, the walk from bone 0 visits 1, 2, 1 and stops at step 3, the bone count. A
            // valid chain of three bones has at most two parents to visit.
            if (steps >= bones.size() || at == static_cast<std::int32_t>(i))
                throw FormError(fmt::format(fmt::runtime(texts::ErrBoneCycle), i));
            at = bones[static_cast<size_t>(at)].parentBoneIndex;
        }
        for (std::int32_t child : bones[i].childrenBonesIndices) {
            if (bones[static_cast<size_t>(child)].parentBoneIndex != static_cast<std::int32_t>(i))
                throw FormError(fmt::format(fmt::runtime(texts::ErrBoneCycle), child));
        }
    }
}

GPUSkinningFrame ReadFrame(const json& entry, const std::string& clipName, size_t boneCount) {
    if (!entry.is_object())
        Fail(texts::KeyFrames);
    GPUSkinningFrame frame;
    const json& matrices = List(entry, texts::KeyMatrices, skinning_file::kMaxBones);
    // A frame holds either one matrix per bone or none at all; the empty form is for frames that
    // carry only joint entries.
    if (!matrices.empty() && matrices.size() != boneCount)
        throw FormError(
            fmt::format(fmt::runtime(texts::ErrFrameMatrices), clipName, matrices.size(), boneCount));
    for (const json& matrix : matrices)
        frame.matrices.push_back(Matrix(matrix, texts::KeyMatrices));
    frame.rootMotionDeltaPositionQ = Quaternion(entry, texts::KeyDeltaPositionQ);
    frame.rootMotionDeltaPositionL = OptionalNumber(entry, texts::KeyDeltaPositionL, 0.0f);
    frame.rootMotionDeltaRotation = Quaternion(entry, texts::KeyDeltaRotation);
    for (const json& joint : List(entry, texts::KeyJointMatrices, skinning_file::kMaxBones)) {
        if (!joint.is_object())
            Fail(texts::KeyJointMatrices);
        JointMatrix read;
        // Unlike the frame's other members, both parts of a joint entry are required. Entries keep
        // file order and duplicates are not refused, so GetJointMatrix answers with the earliest
        // one for a bone.
        read.boneIndex = Integer(Required(joint, texts::KeyBoneIndex), texts::KeyBoneIndex, kIntMin, kIntMax);
        CheckBone(read.boneIndex, boneCount, texts::KeyJointMatrices);
        read.matrix = Matrix(Required(joint, texts::KeyMatrix), texts::KeyMatrix);
        frame.jointMatrices.push_back(read);
    }
    return frame;
}

// Every member is optional, so an empty object is a valid event at frame 0 with an empty function
// name.
GPUSkinningAnimEvent ReadEvent(const json& entry) {
    if (!entry.is_object())
        Fail(texts::KeyEvents);
    GPUSkinningAnimEvent event;
    event.frameIndex = OptionalInteger(entry, texts::KeyFrameIndex, 0);
    event.functionName = Text(entry, texts::KeyFunctionName);
    event.floatParam = OptionalNumber(entry, texts::KeyFloatParam, 0.0f);
    event.intParam = OptionalInteger(entry, texts::KeyIntParam, 0);
    event.stringParam = Text(entry, texts::KeyStringParam);
    return event;
}

GPUSkinningClip ReadClip(const json& entry, size_t boneCount) {
    if (!entry.is_object())
        Fail(texts::KeyClips);
    GPUSkinningClip clip;
    // Read before the frames because ReadFrame puts the clip's name in its error.
    clip.name = Text(entry, texts::KeyName);
    clip.length = OptionalNumber(entry, texts::KeyLength, 0.0f);
    if (clip.length < 0.0f)
        Fail(texts::KeyLength);
    // The one required key of a clip; 0 and 1000 are both accepted.
    clip.fps = Integer(Required(entry, texts::KeyFps), texts::KeyFps, 0, 1000);
    clip.wrapMode = static_cast<GPUSkinningWrapMode>(OptionalInteger(entry, texts::KeyWrapMode, 0));
    clip.pixelSegmentation = OptionalInteger(entry, texts::KeyPixelSegmentation, 0);
    clip.rootMotionEnabled = OptionalBool(entry, texts::KeyRootMotionEnabled);
    clip.individualDifferenceEnabled = OptionalBool(entry, texts::KeyIndividualDifference);
    for (const json& frame : List(entry, texts::KeyFrames, skinning_file::kMaxFrames))
        clip.frames.push_back(ReadFrame(frame, clip.name, boneCount));
    for (const json& event : List(entry, texts::KeyEvents, skinning_file::kMaxEvents))
        clip.events.push_back(ReadEvent(event));
    // Stable, so events on one frame keep their file order: frames 5 (a), 2, 5 (b) become 2, 5
    // (a), 5 (b).
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.frameIndex < b.frameIndex; });
    return clip;
}

// Only collects the strings, in file order; nothing is looked up or loaded here.
std::vector<std::string> Locations(const json& list, const char* key) {
    std::vector<std::string> locations;
    for (const json& location : list) {
        if (!location.is_string())
            Fail(key);
        locations.push_back(location.get<std::string>());
    }
    return locations;
}

// With withTexture, the bone texture is made.
std::shared_ptr<GPUSkinningAnimation> Read(const std::string& name, const json& description,
                                           std::span<const std::uint8_t> texture, bool withTexture) {
    if (!description.is_object())
        throw FormError(std::string(texts::ErrJson));
    // Takes the full 32-bit range so that a side such as 5000 reaches the size test below, whose
    // message shows both sides, instead of failing as a malformed key.
    const auto side = [&](const char* key) {
        return Integer(Required(description, key), key, kIntMin, kIntMax);
    };
    const std::int32_t width = side(texts::KeyTextureWidth);
    const std::int32_t height = side(texts::KeyTextureHeight);
    if (width < 1 || height < 1 || width > skinning_file::kMaxTextureSide ||
        height > skinning_file::kMaxTextureSide)
        throw FormError(fmt::format(fmt::runtime(texts::ErrTextureSize), width, height));
    // The sides are limited by now, so the product is at most 4096 x 4096 x 8 = 134217728 bytes.
    // The length must match exactly: 64 x 32 texels need 16384 bytes, and one byte more or less is
    // refused.
    const size_t expected = size_t(width) * size_t(height) * skinning_file::kTexelBytes;
    if (texture.size() != expected)
        throw FormError(fmt::format(fmt::runtime(texts::ErrTextureLength), texture.size(), expected));

    auto anim = std::make_shared<GPUSkinningAnimation>(name);
    // A name in the description replaces the one passed in; an absent or empty one leaves it. This
    // happens before the texture is made, so a logged error shows the final name.
    if (std::string own = Text(description, texts::KeyName); !own.empty())
        anim->SetName(std::move(own));
    anim->guid = Text(description, texts::KeyGuid);
    const json& bones = List(description, texts::KeyBones, skinning_file::kMaxBones);
    for (const json& bone : bones)
        anim->bones.push_back(ReadBone(bone, bones.size()));
    CheckHierarchy(anim->bones);
    anim->rootBoneIndex = OptionalInteger(description, texts::KeyRootBoneIndex, 0);
    // Without bones no index could pass, so the root index is then kept unchecked.
    if (!anim->bones.empty())
        CheckBone(anim->rootBoneIndex, anim->bones.size(), texts::KeyRootBoneIndex);
    for (const json& clip : List(description, texts::KeyClips, skinning_file::kMaxClips))
        anim->clips.push_back(ReadClip(clip, anim->bones.size()));
    anim->textureWidth = width;
    anim->textureHeight = height;
    for (const json& distance : List(description, texts::KeyLodDistances, skinning_file::kMaxLodEntries))
        anim->lodDistances.push_back(Number(distance, texts::KeyLodDistances));
    anim->sphereRadius = OptionalNumber(description, texts::KeySphereRadius, 1.0f);
    anim->meshLocations =
        Locations(List(description, texts::KeyMeshes, skinning_file::kMaxLodEntries), texts::KeyMeshes);
    anim->mtrlLocations =
        Locations(List(description, texts::KeyMtrls, skinning_file::kMaxLodEntries), texts::KeyMtrls);
    // The size test above has run either way. If the texture cannot be made, the field stays null
    // and the animation is still returned.
    if (withTexture)
        anim->texture = CreateBoneTexture(texture, width, height, anim->GetName());
    return anim;
}

std::shared_ptr<GPUSkinningAnimation> Decode(const std::string& name, std::span<const std::uint8_t> bytes,
                                             std::string& error, bool withTexture) {
    const size_t magic = texts::Magic.size();
    // The length test must stay first, since the comparisons after it read the 16 header bytes: 8
    // of magic, 4 of version, 4 of description length.
    if (bytes.size() < skinning_file::kHeaderLength ||
        std::memcmp(bytes.data(), texts::Magic.data(), magic) != 0 ||
        Get32(bytes.data() + magic) != skinning_file::kFormatVersion) {
        error = texts::ErrHeader;
        return nullptr;
    }
    const size_t length = Get32(bytes.data() + magic + 4);
    const size_t room = bytes.size() - skinning_file::kHeaderLength;
    // A 100-byte file has room for 84 bytes, so a length of 85 is refused before the body is cut.
    // What follows the description is taken as the texture.
    if (length > room || length > skinning_file::kMaxDescriptionBytes) {
        error = fmt::format(fmt::runtime(texts::ErrJsonLength), length, room);
        return nullptr;
    }
    const auto body = bytes.subspan(skinning_file::kHeaderLength);
    // The last two arguments mean no callback and no exceptions; malformed text yields a discarded
    // value instead.
    const json description =
        json::parse(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(length), nullptr, false);
    if (description.is_discarded()) {
        error = texts::ErrJson;
        return nullptr;
    }
    try {
        return Read(name, description, body.subspan(length), withTexture);
    } catch (const FormError& failure) {
        error = failure.what();
        return nullptr;
    }
}

} // namespace

// Checks neither the description nor the texture size. A 20-byte description with a 1 x 1 texture
// gives 16 + 20 + 8 = 44 bytes. The length written is that of the dumped text, which Decode uses
// to find where the texture begins.
std::vector<std::uint8_t> EncodeGPUSkinningAnimation(const json& description,
                                                     std::span<const std::uint8_t> texture) {
    const std::string text = description.dump();
    std::vector<std::uint8_t> out(texts::Magic.begin(), texts::Magic.end());
    Put32(out, skinning_file::kFormatVersion);
    Put32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    out.insert(out.end(), texture.begin(), texture.end());
    return out;
}

std::shared_ptr<render::Texture2D> CreateBoneTexture(std::span<const std::uint8_t> raw, std::int32_t width,
                                                     std::int32_t height, const std::string& owner) {
    // Negative sides become 0 so that they are refused below; cast directly to size_t they would
    // turn into huge factors.
    const size_t needed =
        size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * skinning_file::kTexelBytes;
    if (needed == 0 || raw.size() < needed) {
        engine::LogSink::Write(engine::LogType::Error, fmt::format(fmt::runtime(texts::ErrRawTooShort), owner,
                                                                   raw.size(), width, height, needed));
        return nullptr;
    }
    auto texture = std::make_shared<render::Texture2D>(width, height, render::TextureFormat::RGBAHalf, false);
    texture->SetName(std::string(texts::TextureName));
    texture->SetFilterMode(render::FilterMode::Point);
    // The data must be loaded before Apply, whose second argument gives up the readable copy.
    if (!texture->LoadRawTextureData(raw.first(needed)))
        return nullptr;
    texture->Apply(false, true);
    return texture;
}

// The error string is written only on failure, so test the returned pointer, not the text.
std::shared_ptr<GPUSkinningAnimation>
MakeGPUSkinningAnimation(const std::string& name, std::span<const std::uint8_t> bytes, std::string& error) {
    return Decode(name, bytes, error, true);
}

// The result has a null texture, and its name is empty unless the description gives one.
std::shared_ptr<GPUSkinningAnimation> CheckGPUSkinningAnimation(std::span<const std::uint8_t> bytes,
                                                                std::string& error) {
    return Decode({}, bytes, error, false);
}

} // namespace assets
