#pragma once

// Sorting in place, from index `low` to index `high`, both included. Neither sort is stable, but
// the order in which equal keys come out is always the same, and callers' rankings rest on it. An
// index outside the array is logged as an error.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantorel {

/// By character codes, so that "B" comes before "a".
void StringsAscending(std::vector<std::string>& strings, int low, int high);

/// Tells `exchange` the two indexes whenever it exchanges two keys.
void DoubleAscendingWithObjects(std::vector<double>& keys,
                                const std::function<void(int, int)>& exchange, int low, int high);

/// Each value stays with the key at its index.
template <class Value>
void DoubleAscendingWithObjects(std::vector<double>& keys, std::vector<Value>& values, int low,
                                int high) {
  DoubleAscendingWithObjects(
      keys, [&](int i, int j) { std::swap(values.at(i), values.at(j)); }, low, high);
}

}  // namespace vantorel
