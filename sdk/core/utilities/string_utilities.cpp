#include "sdk/core/utilities/string_utilities.h"

#include <algorithm>
#include <compare>
#include <stdexcept>

#include "sdk/core/values/conversion.h"

namespace sdk {
namespace {

constexpr int kBlendedCharacters = 57;

int CodeOf(char character)
{
    return static_cast<unsigned char>(character);
}

char Blend(char a, char b)
{
    return static_cast<char>('A' + (CodeOf(a) + CodeOf(b)) % kBlendedCharacters);
}

std::strong_ordering CompareVersions(const std::string& a, const std::string& b)
{
    const std::vector<std::string> partsOfA = StringUtilities::Split(a, ".");
    const std::vector<std::string> partsOfB = StringUtilities::Split(b, ".");
    return std::lexicographical_compare_three_way(
        partsOfA.begin(), partsOfA.end(), partsOfB.begin(), partsOfB.end(),
        [](const std::string& x, const std::string& y) { return Convert<int>(x) <=> Convert<int>(y); });
}

}  // namespace

bool StringUtilities::IsVersionGreaterThanOrEqual(const std::string& thisVersion, const std::string& fromVersion)
{
    return std::is_gteq(CompareVersions(thisVersion, fromVersion));
}

bool StringUtilities::IsVersionLessThanOrEqual(const std::string& thisVersion, const std::string& fromVersion)
{
    return std::is_lteq(CompareVersions(thisVersion, fromVersion));
}

std::string StringUtilities::ScrambleBy(std::string source, const std::string& scrambler)
{
    if (scrambler.empty()) {
        throw std::invalid_argument("The scrambler is empty");
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        source[i] = Blend(source[i], scrambler[i % scrambler.size()]);
    }
    return source;
}

std::string StringUtilities::ShrinkWithBlending(const std::string& source, int size)
{
    if (size < 1) {
        throw std::invalid_argument("A text cannot be folded to less than one character");
    }
    std::string folded = source.substr(0, size);
    for (std::size_t i = folded.size(); i < source.size(); ++i) {
        char& target = folded[i % folded.size()];
        target = Blend(target, source[i]);
    }
    return folded;
}

std::string StringUtilities::DoForAllCharsInRange(std::string source, int startIndex, int endIndex,
                                                  const std::function<char(char)>& doFunc)
{
    for (char& character : source) {
        if (startIndex < CodeOf(character) && CodeOf(character) < endIndex) {
            character = doFunc(character);
        }
    }
    return source;
}

std::vector<std::string> StringUtilities::Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); !separator.empty() && end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view StringUtilities::Trim(std::string_view text, std::string_view characters)
{
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

}  // namespace sdk
