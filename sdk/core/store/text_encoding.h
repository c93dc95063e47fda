#pragma once

#include <string>
#include <string_view>

namespace sdk {

/// Valid UTF-8 as UTF-16, little-endian, without a byte-order mark.
std::string EncodeUtf16(std::string_view utf8);

/// A file's bytes as UTF-8. A byte-order mark decides what they are, and without one they are little-endian UTF-16.
/// Throws FormatError for broken UTF-16 or UTF-32; UTF-8 is passed on unchecked.
std::string DecodeText(std::string_view bytes);

}  // namespace sdk
