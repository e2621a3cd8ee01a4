/*
 * Sorts by recursive partitioning around the middle key, reporting each exchange so that data held
 * elsewhere can follow the keys. Both entry points run the same template inside Trap, where an
 * index refused by at() ends up.
 */
#include "util/QuickSort.h"

#include "platform/os/Numbers.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"

namespace vantorel {
namespace {

/// Not std::sort, which leaves the order of equal keys to the library.
template <class Key, class Exchange>
void Sort(std::vector<Key>& keys, const Exchange& exchange, int low, int high) {
  // The pivot is a copy, because the key at that index may move. Halving before adding keeps large
  // indexes from overflowing.
  const Key pivot = keys.at(RoundToLong(low / 2.0 + high / 2.0));
  int i = low;
  int j = high;
  while (i <= j) {
    while (keys.at(i) < pivot && i < high) ++i;
    while (pivot < keys.at(j) && j > low) --j;
    if (i > j) break;
    // The callback comes first, so if it throws, this pair of keys has not moved yet. It may also
    // be called with i equal to j.
    exchange(i, j);
    std::swap(keys[i++], keys[j--]);
  }
  if (low < j) Sort(keys, exchange, low, j);
  if (i < high) Sort(keys, exchange, i, high);
}

}  // namespace

void StringsAscending(std::vector<std::string>& strings, int low, int high) {
  const auto nothingElseMoves = [](int, int) {};
  Trap(kQuickSortModule, "StringsAscending", [&] { Sort(strings, nothingElseMoves, low, high); });
}

void DoubleAscendingWithObjects(std::vector<double>& keys,
                                const std::function<void(int, int)>& exchange, int low, int high) {
  Trap(kQuickSortModule, "DoubleAscendingWithObjects", [&] { Sort(keys, exchange, low, high); });
}

}  // namespace vantorel
