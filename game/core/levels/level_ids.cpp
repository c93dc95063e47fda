/*
 * Converts between level ids and their names by splitting the number into a game code and a
 * variant. Parsing gives no value for a bad name, while LevelIdOf throws for a bad variant.
 */
#include "game/core/levels/level_ids.h"

#include <stdexcept>

namespace game {
namespace {

constexpr int kAlphabet = 26;
// Codes 0 to 25 are A to Z, and 26 to 39 are AA to AN.
constexpr int kLetterCodes = 40;
constexpr int kValuesPerCode = 100;

std::optional<int> IndexOfLetter(char letter, char first)
{
    const int index = letter - first;
    return index >= 0 && index < kAlphabet ? std::optional(index) : std::nullopt;
}

std::optional<int> IndexOfCode(std::string_view letters)
{
    if (letters.size() == 1) {
        return IndexOfLetter(letters[0], 'A');
    }
    if (letters.size() == 2 && letters[0] == 'A') {
        const std::optional<int> second = IndexOfLetter(letters[1], 'A');
        // AN gives 26 + 13 = 39 and passes, while AO gives 40 and is refused.
        if (second && kAlphabet + *second < kLetterCodes) {
            return kAlphabet + *second;
        }
    }
    return std::nullopt;
}

}  // namespace

LevelIDs LevelIdOf(MiniGameTypes type, int variant)
{
    if (variant < 0 || variant >= kAlphabet) {
        throw std::out_of_range("A level's variant needs a letter from a to z");
    }
    return LevelIDs{static_cast<int>(type) * kValuesPerCode + variant};
}

std::optional<LevelIDs> ParseLevelId(std::string_view name)
{
    // Without this check, back() would have no character to read.
    if (name.empty()) {
        return std::nullopt;
    }
    const std::optional<int> code = IndexOfCode(name.substr(0, name.size() - 1));
    const std::optional<int> variant = IndexOfLetter(name.back(), 'a');
    if (!code || !variant) {
        return std::nullopt;
    }
    return LevelIDs{*code * kValuesPerCode + *variant};
}

std::string NameOf(LevelIDs id)
{
    return GameLettersOf(id) + static_cast<char>('a' + static_cast<int>(id) % kValuesPerCode);
}

std::string GameLettersOf(LevelIDs id)
{
    // For 2801 the code is 28, and 28 % 26 = 2 gives C, with an A before it because 28 is past the
    // single letters.
    const int code = static_cast<int>(id) / kValuesPerCode;
    const auto letter = static_cast<char>('A' + code % kAlphabet);
    return code < kAlphabet ? std::string{letter} : std::string{'A', letter};
}

}  // namespace game
