#pragma once

#include <iterator>
#include <stdexcept>

namespace game {

/// The entry for a variant index, which wraps around the list.
template <class List>
auto& VariantOf(List& variants, int index)
{
    if (std::empty(variants) || index < 0) {
        throw std::out_of_range("There is no such variant");
    }
    return variants[static_cast<std::size_t>(index) % std::size(variants)];
}

}  // namespace game
