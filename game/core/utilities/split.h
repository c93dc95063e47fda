#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The pieces between the separators, empty ones included; always at least one.
inline std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

}  // namespace game
