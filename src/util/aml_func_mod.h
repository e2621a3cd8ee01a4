#pragma once

// Texts, paths and what the host and the system say of themselves. Unless a comment says otherwise,
// a function logs its errors and then returns an empty or false result.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Application.h"
#include "platform/data/Field.h"
#include "util/PathNames.h"

namespace vantorel {

/// The tokens between delimiters, trimmed of blanks; no tokens at all for a text of nothing but
/// delimiters and blanks. A pair of apostrophes protects delimiters and turns into blanks. The last
/// character is never examined: a delimiter there opens no token, an apostrophe closes no pair.
std::vector<std::string> ParseString(std::string_view text, char delimiter);

/// Without the leading characters of `leftSet` and the trailing ones of `rightSet`, in any case.
std::string BasicTrimAvenue(std::string_view text, std::string_view leftSet,
                            std::string_view rightSet);

/// Cuts `search` out, or overwrites it with `replacement`, which keeps the text's length.
std::string Subst(std::string_view text, std::string_view search,
                  std::optional<std::string_view> replacement = std::nullopt);

// What follows, and what precedes, the first occurrence of `search`; empty when there is none.
std::string After(std::string_view text, std::string_view search);
std::string Before(std::string_view text, std::string_view search);

bool FieldIsNumeric(const Field& field);
bool FieldIsString(const Field& field);

struct HostRelease {
  int code = 0;
  std::string text;  ///< "10.2", or a sentence saying that the code is not known.
};
HostRelease ReturnArcGISVersion(const MapDocument& document);

/// The full path of the open map document.
std::string GetMxDocPath(const Application& application);

/// The login name; "Unknown User", and no log, when the system does not know it.
std::string ReturnUserName();

}  // namespace vantorel
