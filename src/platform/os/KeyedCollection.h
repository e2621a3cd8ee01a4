#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/os/Error.h"
#include "platform/os/Text.h"

namespace vantorel {

/// Items in the order in which they were added, found by a key without regard to its case.
template <class Item>
class KeyedCollection {
 public:
  /// Throws kDuplicateKey, and adds nothing, when the key is taken.
  void Add(std::string_view key, Item item) {
    if (!positions_.try_emplace(FoldCase(key), items_.size()).second) {
      throw Error(ErrorNumber::kDuplicateKey, "The key '" + std::string(key) + "' is taken.");
    }
    items_.push_back(std::move(item));
  }

  /// Null when there is none. The pointer holds until the next Add.
  const Item* Find(std::string_view key) const {
    const auto found = positions_.find(FoldCase(key));
    return found == positions_.end() ? nullptr : &items_[found->second];
  }
  Item* Find(std::string_view key) { return const_cast<Item*>(std::as_const(*this).Find(key)); }

  /// Throws kInvalidArgument when there is none.
  const Item& At(std::string_view key) const {
    if (const Item* item = Find(key)) return *item;
    throw Error(ErrorNumber::kInvalidArgument, "Nothing has the key '" + std::string(key) + "'.");
  }

  size_t size() const { return items_.size(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Item> items_;
  std::unordered_map<std::string, size_t> positions_;
};

}  // namespace vantorel
