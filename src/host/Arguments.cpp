/*
 * Sorts the command line's words into options, at most one document and a list of data paths.
 * ParseArguments recognises the options and passes other words to TakePath, which tells documents
 * from data by IsDocumentPath.
 */
#include "host/Arguments.h"

#include "platform/app/DocumentFile.h"
#include "platform/os/Error.h"

namespace vantorel::host {
namespace {

void TakePath(const std::string& path, Arguments& arguments) {
  if (!IsDocumentPath(path)) {
    arguments.data.push_back(path);
  } else if (!arguments.document) {
    arguments.document = path;
  } else {
    // Naming the same document twice ends here too, as the paths are not compared.
    throw Error(ErrorNumber::kInvalidArgument,
                "Only one document can be open; '" + path + "' is a second one.");
  }
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& words) {
  Arguments arguments;
  bool optionsEnded = false;
  for (const std::string& word : words) {
    // After "--", a word such as "-plots.shp" is taken as a path. Before it, even a lone "-" is an
    // unknown option.
    if (optionsEnded || !word.starts_with('-')) {
      TakePath(word, arguments);
    } else if (word == "--") {
      optionsEnded = true;
    } else if (word == "--help" || word == "-h") {
      // Only noted, so later words are still checked: "--help --bad" throws.
      arguments.help = true;
    } else if (word == "--version") {
      arguments.version = true;
    } else {
      throw Error(ErrorNumber::kInvalidArgument, "Unknown option '" + word + "'.");
    }
  }
  return arguments;
}

std::string UsageText() {
  return R"(Usage: vantorel [DOCUMENT.vmap] [DATA]...

Opens the map window with the Vantorel Tools toolbar: plot layout, stand ID
transfer and waypoint conversion.

DATA is added to the map, and is one of
  stands.shp           a shapefile
  survey/              every shapefile of a folder
  forest.gdb           every feature class of a geodatabase (.gdb or .mdb)
  forest.gdb/Stands    one feature class of a geodatabase

Options:
  -h, --help           show this text
      --version        show the version
)";
}

}  // namespace vantorel::host
