#pragma once

// The map document on the disk: JSON, with the layers' paths relative to the file.

#include <map>
#include <string>
#include <vector>

#include "platform/app/Map.h"
#include "platform/app/VariantStream.h"

namespace vantorel {

inline constexpr char kDocumentExtension[] = ".vmap";

/// By its ending alone.
bool IsDocumentPath(const std::string& path);

/// One entry of a map's transformation set, as a document holds it.
struct StoredTransformation {
  int code = 0;
  std::string name;
  TransformDirection direction = TransformDirection::kForward;
};

/// The entries of a document's two transformation sets that this computer's registry lacks, each
/// with its own set. They only wait to be saved again.
struct UnknownTransformations {
  std::vector<StoredTransformation> byUser;    ///< Beside the map's `transformations`.
  std::vector<StoredTransformation> recorded;  ///< Beside its `recordedTransformations`.
};

struct DocumentContent {
  /// Its spatial reference, both transformation sets and feature layers are stored. A document
  /// without a recorded set opens with all of its transformations as the user's.
  Map map;
  UnknownTransformations unknownTransformations;
  /// By the programmatic identifier of their extension.
  std::map<std::string, VariantStream> streams;
};

/// Throws an error that names the file. A layer whose data cannot be opened is a broken one.
DocumentContent ReadDocumentFile(const std::string& path);

/// Replaces the file in one step, or throws and leaves it whole.
void WriteDocumentFile(const std::string& path, const DocumentContent& content);

}  // namespace vantorel
