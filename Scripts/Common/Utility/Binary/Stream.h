#pragma once

#include "Platform/Engine/Object.h"

#include <cstdint>
#include <span>
#include <stdexcept>

// Raised by streams and writers on a refused write; the scripts see it as a Lua error.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A byte sink that writers append to. Shared by the writers and scripts that hold it.
class Stream : public engine::Object {
public:
    // Appends every byte or throws StreamError.
    virtual void Write(std::span<const uint8_t> bytes) = 0;
    virtual void Flush() {}
    // Further writes are refused.
    virtual void Close() = 0;
    virtual int64_t GetLength() const = 0;
};
