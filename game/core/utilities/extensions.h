#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

/// Random picks from lists. They draw from the rules' generator unless given another.
namespace game::Extensions {

/// An empty list logs an error and gives a default value.
template <class T>
T PickRandom(const std::vector<T>& list, engine::RandomGenerator& random = engine::Random());

/// As above, and takes the element out of the list if asked to.
template <class T>
T PickRandom(std::vector<T>& list, bool remove, engine::RandomGenerator& random = engine::Random())
{
    if (list.empty()) {
        engine::Log::Error("PickRandom() --> There is no item in the list!");
        return T{};
    }
    const auto position = list.begin() + random.Range(0, static_cast<int>(list.size()));
    T picked = *position;
    if (remove) {
        list.erase(position);
    }
    return picked;
}

template <class T>
T PickRandom(const std::vector<T>& list, engine::RandomGenerator& random)
{
    std::vector<T> copy = list;
    return PickRandom(copy, false, random);
}

/// Fills an empty pool with the source, less one of each excluded element.
template <class T>
void RefillNoneRepeatingListIfItIsEmpty(const std::vector<T>& source, std::vector<T>& pool,
                                        const std::vector<T>& excluded = {})
{
    if (!pool.empty()) {
        return;
    }
    pool = source;
    for (const T& element : excluded) {
        if (const auto position = std::ranges::find(pool, element); position != pool.end()) {
            pool.erase(position);
        }
    }
}

/// Draws from the pool without putting back. Exclude the last pick, and no refill can repeat it.
template <class T>
T PickRandomNoRepeat(const std::vector<T>& source, std::vector<T>& pool, const std::vector<T>& excluded = {})
{
    RefillNoneRepeatingListIfItIsEmpty(source, pool, excluded);
    return PickRandom(pool, true);
}

/// Up to this many elements, none twice, in a random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int count)
{
    engine::Random().Shuffle(list);
    list.erase(list.begin() + std::clamp(count, 0, static_cast<int>(list.size())), list.end());
    return list;
}

}  // namespace game::Extensions
