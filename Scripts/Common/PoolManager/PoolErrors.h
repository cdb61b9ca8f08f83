#pragma once

#include <stdexcept>

namespace pools {

// A write through a read-only view.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A lookup of a name that is not there.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A parked instance destroyed from outside, met again on reuse.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A template pool added twice, or a template name already taken.
class DuplicatePoolError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace pools
