#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Forest.h"
#include "framework/ToolContext.h"
#include "plotlayout/PlotLayoutParameters.h"
#include "support/TempFolder.h"

namespace vantorel::bench {

struct Measurement {
  double seconds = 0;
  double processorSeconds = 0;
  double peakMegabytes = 0;
};

/// How many stands a forest has.
enum class ForestSize { kUsual = 5'000, kTenfold = 50'000 };

/// What one run of a case works with: a running application with an empty map, a scratch folder,
/// and the forests, which are made when first asked for and then shared by all cases.
class Workbench {
 public:
  explicit Workbench(std::string sharedFolder);
  ~Workbench();

  /// The path of a shapefile of stands with the text field "StandID". It is for reading only.
  std::string Stands(ForestSize size);
  /// The same for a forest of `standCount` stands at `place`, which `name` tells from the others.
  std::string Stands(const std::string& name, int standCount, const ForestPlace& place);
  /// The same for their plots at a spacing of 50 m, with the text fields "StandID" and "PlotID".
  std::string Plots(ForestSize size);
  /// The folder `name` of those that all cases share, which `write` fills when it is first asked
  /// for. It is for reading only.
  std::string SharedFolder(const std::string& name,
                           const std::function<void(const std::string& folder)>& write);

  FeatureLayerPtr AddLayer(const std::string& path);
  /// A request for plots in all of the stands, as the class "Plots" of a folder or a geodatabase.
  PlotLayoutParameters LayoutRequest(const std::string& standPath, const SpacingParameters& spacing,
                                     const std::string& workspacePath);

  /// Measures `work`, and throws when it has logged an error.
  void Time(const std::function<void()>& work);
  /// Measures another program, given with its arguments, and throws when it fails.
  void TimeProgram(std::vector<std::string> command);
  const Measurement& measurement() const { return measurement_; }

  test::TempFolder scratch;
  Application application;
  clsExtension extension;
  const ToolContext context{application, application.document(), extension};

 private:
  void RequireNoErrorLog() const;

  std::string sharedFolder_;
  Measurement measurement_;
};

/// The coordinate system of a case's data, and the transformation that is to carry them into the
/// other side's datum.
struct DataDatum {
  std::string system;
  std::string transformation;  ///< By name; empty for none.
  int transformationCode = 0;
};

/// Throws unless the shift that a dialog's OK has chosen is by the datum's transformation, or there
/// is none and the datum names none.
void RequireShift(const std::optional<DatumShift>& shift, const DataDatum& datum);

}  // namespace vantorel::bench
