#pragma once

// Private to this room.

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

/// Throws kInvalidArgument unless `name` is a plain name for an element or an attribute.
std::string CheckedXmlName(std::string_view name);

/// A path such as "mdContact[1]/rpIndName". A position counts among one parent's children of that
/// name; a step without one stands for them all.
class ElementPath {
 public:
  /// Throws kInvalidArgument for a malformed path.
  explicit ElementPath(std::string_view path);

  /// In document order.
  std::vector<pugi::xml_node> FindAll(pugi::xml_node root) const;
  /// The first match. When there is none it is created below the deepest part of the path that
  /// exists, with empty elements at any positions that are missing before it.
  pugi::xml_node FindOrCreate(pugi::xml_node root) const;

  struct Step {
    std::string name;
    std::optional<size_t> position;
  };

 private:
  std::vector<Step> steps_;
};

}  // namespace vantorel
