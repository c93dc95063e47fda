/*
 * Converts text between UTF-8 and the encodings that a byte-order mark can announce. Decoding
 * picks an Encoding from the first bytes, then takes one character at a time from the front of a
 * shrinking view and appends it as UTF-8. The opposite direction splits UTF-8 into characters and
 * writes them as little-endian UTF-16 units. The Take functions remove what they have read from
 * the caller's view, which is what brings the loops to their end.
 */
#include "sdk/core/store/text_encoding.h"

#include <algorithm>
#include <array>
#include <bit>

#include "sdk/core/values/errors.h"

namespace sdk {
namespace {

using namespace std::string_view_literals;

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
// Each kind covers 0x400 values, ten bits of a character: the high ones run from 0xD800 to 0xDBFF,
// the low ones from 0xDC00 to 0xDFFF.
constexpr char32_t kSurrogatesOfAKind = 0x400;
constexpr char32_t kFirstInTwoUnits = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

struct Encoding {
    std::string_view Mark;
    std::size_t UnitSize;
    bool IsBigEndian;
};

/// The first whose mark matches is the one, so a mark stands before any that it begins with.
constexpr std::array<Encoding, 6> kEncodings{{
    {"\xEF\xBB\xBF"sv, 1, false},
    {"\xFF\xFE\0\0"sv, 4, false},
    {"\0\0\xFE\xFF"sv, 4, true},
    {"\xFF\xFE"sv, 2, false},
    {"\xFE\xFF"sv, 2, true},
    {""sv, 2, false},
}};

bool IsSurrogate(char32_t unit, char32_t kind)
{
    return unit >= kind && unit < kind + kSurrogatesOfAKind;
}

char32_t TakeUnit(std::string_view& bytes, const Encoding& encoding)
{
    if (bytes.size() < encoding.UnitSize) {
        throw FormatError("The text ends in the middle of a character");
    }
    char32_t unit = 0;
    for (std::size_t i = 0; i < encoding.UnitSize; ++i) {
        // The most significant byte goes in first, so the little-endian bytes 3D D8 are read from
        // the back and give 0xD83D.
        unit = unit << 8 | static_cast<unsigned char>(bytes[encoding.IsBigEndian ? i : encoding.UnitSize - 1 - i]);
    }
    bytes.remove_prefix(encoding.UnitSize);
    return unit;
}

char32_t TakeCharacter(std::string_view& bytes, const Encoding& encoding)
{
    const char32_t unit = TakeUnit(bytes, encoding);
    if (encoding.UnitSize == 2 && IsSurrogate(unit, kHighSurrogates)) {
        if (const char32_t low = TakeUnit(bytes, encoding); IsSurrogate(low, kLowSurrogates)) {
            // The pair 0xD83D 0xDE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
            return kFirstInTwoUnits + (unit - kHighSurrogates) * kSurrogatesOfAKind + (low - kLowSurrogates);
        }
    }
    // A high surrogate without a low one after it falls through to here, and so does a low one
    // that stands alone. UTF-32 units come here directly and are held to the same limits.
    if (IsSurrogate(unit, kHighSurrogates) || IsSurrogate(unit, kLowSurrogates) || unit > kLastCharacter) {
        throw FormatError("The text contains something that is no character");
    }
    return unit;
}

void AppendUtf8(char32_t character, std::string& text)
{
    constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead byte. 0x20AC passes the first two limits, so two follow, and
    // the result is E2 82 AC.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= kFirstInTwoUnits);
    text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
    while (following-- > 0) {
        text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
}

char32_t TakeUtf8(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadingOnes = std::countl_one(lead);
    const std::string_view sequence = text.substr(0, std::max(leadingOnes, 1));
    // The shift is done before the mask: the lead byte E2 has three leading ones, and 0x7F >> 3
    // keeps its low four bits.
    char32_t character = lead & 0x7F >> leadingOnes;
    for (const char following : sequence.substr(1)) {
        character = character << 6 | (following & 0x3F);
    }
    text.remove_prefix(sequence.size());
    return character;
}

void AppendUtf16Unit(char32_t unit, std::string& bytes)
{
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
}

}  // namespace

std::string EncodeUtf16(std::string_view utf8)
{
    std::string bytes;
    // Two bytes for each byte of UTF-8 is the most that can be needed: ASCII doubles, while a
    // sequence of four stays at four.
    bytes.reserve(2 * utf8.size());
    while (!utf8.empty()) {
        const char32_t character = TakeUtf8(utf8);
        if (character < kFirstInTwoUnits) {
            AppendUtf16Unit(character, bytes);
        } else {
            AppendUtf16Unit(kHighSurrogates + (character - kFirstInTwoUnits) / kSurrogatesOfAKind, bytes);
            AppendUtf16Unit(kLowSurrogates + (character - kFirstInTwoUnits) % kSurrogatesOfAKind, bytes);
        }
    }
    return bytes;
}

std::string DecodeText(std::string_view bytes)
{
    const Encoding& encoding =
        *std::ranges::find_if(kEncodings, [bytes](const Encoding& each) { return bytes.starts_with(each.Mark); });
    bytes.remove_prefix(encoding.Mark.size());
    if (encoding.UnitSize == 1) {
        return std::string(bytes);
    }
    std::string text;
    while (!bytes.empty()) {
        AppendUtf8(TakeCharacter(bytes, encoding), text);
    }
    return text;
}

}  // namespace sdk
