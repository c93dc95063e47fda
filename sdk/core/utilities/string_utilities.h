#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// Small operations on texts. A character is a byte.
class StringUtilities {
public:
    /// Compares dotted versions part by part; with equal parts the longer is the greater. Throws FormatError.
    static bool IsVersionGreaterThanOrEqual(const std::string& thisVersion, const std::string& fromVersion);
    static bool IsVersionLessThanOrEqual(const std::string& thisVersion, const std::string& fromVersion);

    /// Blends each character with the scrambler's, which repeats and must not be empty, into one of 'A' to 'y'.
    static std::string ScrambleBy(std::string source, const std::string& scrambler);
    /// Folds what lies beyond this size, which must be at least 1, back onto the start with the same blend.
    static std::string ShrinkWithBlending(const std::string& source, int size);
    /// Replaces the characters whose codes lie strictly between the two bounds.
    static std::string DoForAllCharsInRange(std::string source, int startIndex, int endIndex,
                                            const std::function<char(char)>& doFunc);

    /// The pieces between the separators, empty ones included.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    /// The text without these characters at either end; by default, without white space.
    static std::string_view Trim(std::string_view text, std::string_view characters = " \t\n\v\f\r");
};

}  // namespace sdk
