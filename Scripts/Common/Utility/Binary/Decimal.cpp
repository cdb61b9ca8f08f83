#include "Scripts/Common/Utility/Binary/Decimal.h"

#include "Scripts/Common/Utility/Binary/BinaryTexts.h"
#include "Scripts/Common/Utility/Binary/Stream.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using Wide = unsigned __int128;

constexpr Wide kLimit = Wide(1) << 96;

[[noreturn]] void Overflow(double value) {
    throw StreamError(fmt::format(binary_texts::kDecimalOverflow, value));
}

// Divides by ten, rounding half away from zero.
Wide DropDigit(Wide value) {
    Wide rest = value % 10;
    return value / 10 + (rest >= 5 ? 1 : 0);
}

} // namespace

Decimal Decimal::FromDouble(double value) {
    if (!std::isfinite(value)) {
        Overflow(value);
    }
    // d.dddddddddddddde±x: the 15 significant digits and the power of ten of the first.
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", kSignificantDigits - 1, std::fabs(value));
    Wide digits = 0;
    const char* at = text;
    for (; *at && *at != 'e'; ++at) {
        if (*at >= '0' && *at <= '9') {
            digits = digits * 10 + static_cast<unsigned>(*at - '0');
        }
    }
    int exponent = *at == 'e' ? std::atoi(at + 1) : 0;
    // value = digits x 10^(exponent - 14)
    int scale = kSignificantDigits - 1 - exponent;
    for (; scale < 0; ++scale) {
        digits *= 10;
        if (digits >= kLimit) {
            Overflow(value);
        }
    }
    for (; scale > kMaxScale; --scale) {
        digits = DropDigit(digits);
    }
    while (scale > 0 && digits % 10 == 0) {
        digits /= 10;
        --scale;
    }
    if (digits >= kLimit) {
        Overflow(value);
    }
    Decimal result;
    result.lo = static_cast<uint32_t>(digits);
    result.mid = static_cast<uint32_t>(digits >> 32);
    result.hi = static_cast<uint32_t>(digits >> 64);
    if (digits == 0) {
        scale = 0;
    }
    result.flags = static_cast<uint32_t>(scale) << 16;
    if (std::signbit(value) && digits != 0) {
        result.flags |= 0x80000000u;
    }
    return result;
}
