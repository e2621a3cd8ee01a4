#pragma once

#include <string>

namespace vantorel {

/// A picture that is built into the program, by its file's name under resources/.
struct Picture {
  std::string fileName;

  /// The name under which Qt loads it.
  std::string ResourcePath() const { return ":/" + fileName; }
};

inline const Picture kCornerBarsPicture{"corner-bars.png"};
inline const Picture kBrowsePicture{"browse.png"};
/// The plain backing of a dialog's section. It can be stretched to any size.
inline const Picture kPanelPicture{"panel.png"};

}  // namespace vantorel
