#pragma once

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

/// Random picks from lists, which draw from the rules' generator unless given another, and list conversions.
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

/// Decimal integers, one an item; empty items are skipped, and anything else that is not a number is an error.
inline std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& items)
{
    std::vector<int> numbers;
    for (const std::string& item : items) {
        if (item.empty()) {
            continue;
        }
        int number = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
        if (error != std::errc() || end != item.data() + item.size()) {
            throw std::invalid_argument("Not a whole number: \"" + item + "\"");
        }
        numbers.push_back(number);
    }
    return numbers;
}

template <class Enum>
std::vector<Enum> ConvertIntegerListValuesToEnum(const std::vector<int>& values)
{
    std::vector<Enum> converted;
    std::ranges::transform(values, std::back_inserter(converted), [](int value) { return static_cast<Enum>(value); });
    return converted;
}

template <class Enum>
std::vector<int> ConvertListValuesToInt(const std::vector<Enum>& values)
{
    std::vector<int> converted;
    std::ranges::transform(values, std::back_inserter(converted), [](Enum value) { return static_cast<int>(value); });
    return converted;
}

}  // namespace game::Extensions
