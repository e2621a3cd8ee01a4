#include "platform/data/ElementPath.h"

#include <algorithm>
#include <charconv>

#include "platform/os/Error.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

using Elements = std::vector<pugi::xml_node>;
using Step = ElementPath::Step;

bool StartsName(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool ContinuesName(char c) {
  return StartsName(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsName(std::string_view text) {
  return !text.empty() && StartsName(text.front()) && std::ranges::all_of(text, ContinuesName);
}

/// None unless the text is "name" or "name[position]", without sign or leading zeros.
std::optional<Step> ParseStep(const std::string& text) {
  const size_t bracket = text.find('[');
  Step step{.name = text.substr(0, bracket)};
  if (!IsName(step.name)) return std::nullopt;
  if (bracket == std::string::npos) return step;

  size_t position = 0;
  std::from_chars(text.data() + bracket + 1, text.data() + text.size(), position);
  if (text != step.name + '[' + std::to_string(position) + ']') return std::nullopt;
  step.position = position;
  return step;
}

Elements ChildrenNamed(pugi::xml_node parent, const std::string& name) {
  Elements children;
  for (const pugi::xml_node child : parent.children(name.c_str())) {
    // A processing instruction has a name too.
    if (child.type() == pugi::node_element) children.push_back(child);
  }
  return children;
}

Elements Follow(const Elements& parents, const Step& step) {
  Elements found;
  for (const pugi::xml_node parent : parents) {
    const Elements children = ChildrenNamed(parent, step.name);
    if (!step.position) {
      found.insert(found.end(), children.begin(), children.end());
    } else if (*step.position < children.size()) {
      found.push_back(children[*step.position]);
    }
  }
  return found;
}

/// Of several parents, the one with the longest run of such children continues it.
pugi::xml_node Create(const Elements& parents, const Step& step) {
  pugi::xml_node parent = std::ranges::max(
      parents, {}, [&](pugi::xml_node node) { return ChildrenNamed(node, step.name).size(); });
  Elements children = ChildrenNamed(parent, step.name);
  while (children.size() <= step.position.value_or(0)) {
    children.push_back(children.empty()
                           ? parent.append_child(step.name.c_str())
                           : parent.insert_child_after(step.name.c_str(), children.back()));
  }
  return children.back();
}

}  // namespace

std::string CheckedXmlName(std::string_view name) {
  if (IsName(name)) return std::string(name);
  throw Error(ErrorNumber::kInvalidArgument, "'" + std::string(name) + "' is not an XML name.");
}

ElementPath::ElementPath(std::string_view path) {
  for (const std::string& part : Split(path, '/')) {
    const std::optional<Step> step = ParseStep(part);
    if (!step) {
      throw Error(ErrorNumber::kInvalidArgument,
                  "'" + std::string(path) + "' is not an element path.");
    }
    steps_.push_back(*step);
  }
}

Elements ElementPath::FindAll(pugi::xml_node root) const {
  Elements found{root};
  for (const Step& step : steps_) found = Follow(found, step);
  return found;
}

pugi::xml_node ElementPath::FindOrCreate(pugi::xml_node root) const {
  Elements parents{root};
  for (const Step& step : steps_) {
    const Elements found = Follow(parents, step);
    parents = found.empty() ? Elements{Create(parents, step)} : found;
  }
  return parents.front();
}

}  // namespace vantorel
