#pragma once

#include <unordered_set>
#include <vector>

namespace sdk {

/// Unions of lists.
class ArrayUtilities {
public:
    /// Each distinct element once, in the order of its first appearance.
    template <class T>
    static std::vector<T> MergeDistinctAsNew(const std::vector<T>& thisArray, const std::vector<T>& otherArray)
    {
        std::vector<T> merged;
        std::unordered_set<T> seen;
        for (const std::vector<T>* array : {&thisArray, &otherArray}) {
            for (const T& element : *array) {
                if (seen.insert(element).second) {
                    merged.push_back(element);
                }
            }
        }
        return merged;
    }

    template <class T>
    static void MergeDistinct(std::vector<T>& thisArray, const std::vector<T>& newValueSet)
    {
        thisArray = MergeDistinctAsNew(thisArray, newValueSet);
    }
};

}  // namespace sdk
