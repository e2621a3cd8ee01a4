#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantorel::host {

/// What the command line asks for.
struct Arguments {
  bool help = false;
  bool version = false;
  std::optional<std::string> document;
  /// To be added to the map, after the document has been opened.
  std::vector<std::string> data;
};

/// `words` do not include the program's name. Throws kInvalidArgument for an unknown option and
/// for a second document.
Arguments ParseArguments(const std::vector<std::string>& words);

std::string UsageText();

}  // namespace vantorel::host
