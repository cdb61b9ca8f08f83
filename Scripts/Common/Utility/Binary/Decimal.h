#pragma once

#include <cstdint>

// A 128-bit decimal: a 96-bit integer (lo, mid, hi) scaled by a power of ten, as stored in binary
// streams. flags holds the scale (0 to 28) in bits 16 to 23 and the sign in bit 31.
struct Decimal {
    uint32_t lo = 0;
    uint32_t mid = 0;
    uint32_t hi = 0;
    uint32_t flags = 0;

    static constexpr int kMaxScale = 28;
    static constexpr int kSignificantDigits = 15;

    // The nearest decimal of 15 significant digits, trailing zeros dropped. Throws StreamError for
    // a NaN, an infinity or a magnitude of 2^96 or more.
    static Decimal FromDouble(double value);

    int Scale() const { return static_cast<int>((flags >> 16) & 0xFFu); }
    bool IsNegative() const { return (flags & 0x80000000u) != 0; }
};
