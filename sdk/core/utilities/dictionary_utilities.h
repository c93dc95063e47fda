#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "sdk/core/values/value.h"

namespace sdk {

/// Merging, narrowing and printing dictionaries.
class DictionaryUtilities {
public:
    /// What becomes of an entry whose key is already taken.
    enum class ConflictMode { SKIP, OVERWRITE };

    template <class K, class V>
    static void AddRange(Dictionary<K, V>& dest, const Dictionary<K, V>& source, ConflictMode mode)
    {
        for (const auto& [key, value] : source) {
            if (mode == ConflictMode::OVERWRITE || (mode == ConflictMode::SKIP && !dest.Contains(key))) {
                dest.Set(key, value);
            }
        }
    }

    /// The entries with these keys, in the keys' order. Absent keys are skipped.
    template <class K, class V>
    static Dictionary<K, V> GetSubDictionary(const Dictionary<K, V>& dest,
                                             const std::vector<std::type_identity_t<K>>& subSet)
    {
        Dictionary<K, V> subDictionary;
        for (const K& key : subSet) {
            if (const V* value = dest.Find(key)) {
                subDictionary.Add(key, *value);
            }
        }
        return subDictionary;
    }

    /// A key that both have gets `onConflictMergeValues(fromDict2, held)`, or `(key, fromDict2, held)`.
    template <class K, class V, class Merge>
    static Dictionary<K, V> MergeDictionariesIntoNewOne(Dictionary<K, V> dict1, const Dictionary<K, V>& dict2,
                                                        Merge onConflictMergeValues)
    {
        for (const auto& [key, value] : dict2) {
            if (V* held = dict1.Find(key); held == nullptr) {
                dict1.Add(key, value);
            } else if constexpr (std::is_invocable_v<Merge&, const V&, const V&>) {
                *held = onConflictMergeValues(value, *held);
            } else {
                *held = onConflictMergeValues(key, value, *held);
            }
        }
        return dict1;
    }

    /// The keys, joined with commas.
    template <class K, class V>
    static std::string LogKeys(const Dictionary<K, V>& dict)
    {
        return Join(dict, ",", [](const K& key, const V&) { return Value(key).ToText(); });
    }

    /// One "key : value" a line.
    template <class K, class V>
    static std::string ToPairedString(const Dictionary<K, V>& dict)
    {
        return Join(dict, "\n",
                    [](const K& key, const V& value) { return Value(key).ToText() + " : " + Value(value).ToText(); });
    }

private:
    template <class K, class V, class Describe>
    static std::string Join(const Dictionary<K, V>& dict, const char* separator, Describe describe)
    {
        std::string text;
        const char* lead = "";
        for (const auto& [key, value] : dict) {
            text += lead + describe(key, value);
            lead = separator;
        }
        return text;
    }
};

}  // namespace sdk
