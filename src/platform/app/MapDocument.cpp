#include "platform/app/MapDocument.h"

#include <filesystem>

namespace vantorel {

std::string MapDocument::Name() const { return std::filesystem::path(path).stem(); }

void MapDocument::UpdateContents() const {
  if (onContentsChanged) onContentsChanged();
}

}  // namespace vantorel
