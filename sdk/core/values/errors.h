#pragma once

#include <stdexcept>

namespace sdk {

/// A table has no entry under the key asked for.
struct KeyNotFoundError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// A dictionary already has an entry under the key being added.
struct DuplicateKeyError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// A value cannot be read as the type asked for. The four kinds follow.
struct ValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The value is of another type.
struct InvalidCastError : ValueError {
    using ValueError::ValueError;
};

/// There is nothing where something is needed.
struct NullReferenceError : ValueError {
    using ValueError::ValueError;
};

/// A text does not have the form it should.
struct FormatError : ValueError {
    using ValueError::ValueError;
};

/// A number does not fit the type asked for.
struct OverflowError : ValueError {
    using ValueError::ValueError;
};

}  // namespace sdk
