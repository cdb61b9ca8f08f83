#pragma once

#include "Scripts/Common/Utility/Binary/Stream.h"

#include <string>
#include <vector>

// A stream into memory, bounded so that a script cannot grow it without limit.
class MemoryStream : public Stream {
public:
    static constexpr size_t kMaxLength = 64u << 20;

    void Write(std::span<const uint8_t> bytes) override;
    void Close() override { closed = true; }
    int64_t GetLength() const override { return static_cast<int64_t>(bytes.size()); }

    const std::vector<uint8_t>& Bytes() const { return bytes; }
    // The bytes as a Lua-friendly byte string.
    std::string ToArray() const { return {bytes.begin(), bytes.end()}; }

private:
    std::vector<uint8_t> bytes;
    bool closed = false;
};
