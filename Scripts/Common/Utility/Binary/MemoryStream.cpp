#include "Scripts/Common/Utility/Binary/MemoryStream.h"

#include "Scripts/Common/Utility/Binary/BinaryTexts.h"

#include <fmt/format.h>

void MemoryStream::Write(std::span<const uint8_t> data) {
    if (closed) {
        throw StreamError(std::string(binary_texts::kStreamClosed));
    }
    if (data.size() > kMaxLength - bytes.size()) {
        throw StreamError(fmt::format(binary_texts::kStreamFull, kMaxLength));
    }
    bytes.insert(bytes.end(), data.begin(), data.end());
}
