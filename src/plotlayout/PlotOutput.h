#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "plotlayout/PlotLayoutParameters.h"

namespace vantorel {

/// Where the plots of a run go.
struct PlotOutput {
  FeatureClassPtr featureClass;
  bool isNew = false;
  int standIdIndex = 0;
  int plotIdIndex = 0;
  bool standIdCreated = false;  ///< By this run.
  std::int32_t firstPlotNumber = 1;

  const Field& StandIdField() const { return featureClass->fields().at(standIdIndex); }
  const Field& PlotIdField() const { return featureClass->fields().at(plotIdIndex); }
  /// A shapefile's has its extension.
  std::string ClassName() const;
};

/// Creates the new class, or gives the existing one the stand ID field when it lacks it. Throws
/// when there is no class in the end, or when its highest plot number cannot be told; an existing
/// class is then as it was.
PlotOutput PrepareOutput(const PlotLayoutParameters& parameters);

/// The point with a Z and an M of 0 where the class has them, and none where it has not.
Point FixShapeZandM(Point point, bool hasZ, bool hasM);

/// Numbers plots on from the output's first number, and writes them.
class PlotWriter {
 public:
  explicit PlotWriter(const PlotOutput& output);

  /// Each plot stays in the output even when a later one, or the run, fails. Throws for a stand ID
  /// that its field cannot hold, before any plot, and for a plot number that its field cannot
  /// hold.
  void Write(const Value& standId, std::span<const XY> plots);
  /// The plots of the last stand that went in, all of them unless Write threw.
  std::size_t WrittenOfStand() const { return writtenOfStand_; }
  /// Puts all plots on the disk.
  void Close() { cursor_->Close(); }

 private:
  Value TakePlotNumber();

  std::unique_ptr<InsertCursor> cursor_;
  Field standIdField_;
  bool requireUnrounded_;
  Point shape_;
  bool numbersAreText_;
  std::int64_t nextNumber_;
  std::size_t writtenOfStand_ = 0;
};

}  // namespace vantorel
