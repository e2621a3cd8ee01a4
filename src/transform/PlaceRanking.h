#pragma once

// Private to this room: the transformation that one place calls for, and where a transformation
// carries the data of a place at all.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/data/Cursors.h"
#include "platform/data/GridFile.h"
#include "platform/geometry/Projector.h"
#include "transform/TransformFunctions.h"

namespace vantorel {

/// Of the sphere on which the ranking measures distances.
inline constexpr double kEarthRadiusMeters = 6371000.79000915;

/// Where one shape of the data lies: the centre of its envelope, or a vertex of a stand's outline.
struct Place {
  FeatureId id = 0;
  XY stored;      ///< In the data's own coordinates, as the user reads them.
  XY geographic;  ///< In the units of the data's geographic system.
  XY degrees;     ///< The same, in degrees.
  /// A vertex of the outline: the run moves it and judges it, but its stand counts by its centre.
  bool onOutline = false;
};

/// Where positions of a system lie in its geographic system.
class Locator {
 public:
  /// Throws where the system cannot be projected.
  Locator(const SpatialReferencePtr& system, SpatialReferencePtr geographic);
  ~Locator();
  /// None where the position has no place on the earth.
  std::optional<Place> At(XY stored, FeatureId id = 0) const;

 private:
  SpatialReferencePtr geographic_;
  std::unique_ptr<Projector> toGeographic_;  ///< Null for a geographic system.
};

/// Whether the vertices of each shape's outline are places too, each after its shape's centre.
enum class Outlines { kLeftOut, kIncluded };

/// Of every shape of the dataset that has a place on the earth, in the order of the features; a
/// vertex without one is passed over. Throws the reader's error.
std::vector<Place> PlacesOf(const FeatureClass& dataset, const SpatialReferencePtr& geographic,
                            Outlines outlines = Outlines::kLeftOut);

/// A rectangle in `system`, in the units of `geographic`, its geographic system. The sides of a
/// projected one are carried piece by piece, since they can bulge beyond its corners. None where it
/// is empty or cannot be carried.
std::optional<Envelope> ExtentIn(const Envelope& extent, const SpatialReferencePtr& system,
                                 const SpatialReferencePtr& geographic);
/// The extent that the dataset's file records, so. None also where it records no place: the single
/// position 0, 0 is what a file of shapes that are all null records.
std::optional<Envelope> RecordedExtentIn(const FeatureClass& dataset,
                                         const SpatialReferencePtr& geographic);
/// Around the dataset's shapes as they are read, whatever its file records. Throws the reader's
/// error.
Envelope ExtentOfShapes(const FeatureClass& dataset);

/// How much of a rectangle something covers. `kPart` also stands for "cannot be told".
enum class Cover { kNone, kPart, kAll };

/// Whether the catalogue row's area of use holds the place, and how much of the rectangle it holds;
/// both in degrees. Longitudes know no seam at the 180th meridian.
bool AreaHolds(const TransformCatalogRow& row, XY degrees);
Cover AreaCover(const TransformCatalogRow& row, const Envelope& degrees);

const TransformCatalogRow* FindRow(const GeoTransformation& candidate,
                                   const TransformColl& catalogue,
                                   const TransformColl2& codesByName);
/// The accuracy that the row gives, by which the distance from its centre is weighed.
double AccuracyOf(const TransformCatalogRow& row);
/// The kilometres from the place to the centre of the row's area, times the row's accuracy;
/// 10,000 without a row.
double TransformScore(const TransformCatalogRow* row, XY degrees);

/// Where a transformation carries the places of one of its two geographic systems, and where it
/// moves them. Its grids' rectangles answer for most places; the shift itself for those near their
/// edges, and for a transformation whose grids cannot be bounded so.
class Carriage {
 public:
  /// `geographic` is the system that places are carried out of: one end of the transformation.
  Carriage(GeoTransformationPtr transformation, SpatialReferencePtr geographic);
  Carriage(Carriage&&) noexcept;
  ~Carriage();

  const GeoTransformationPtr& transformation() const { return transformation_; }
  bool Carries(const Place& place) const;
  /// From the rectangles alone: kPart where it cannot be told.
  Cover Over(const Envelope& degrees) const;
  /// Into the other end's system, in its units. None where it is not carried.
  std::optional<XY> Moved(const Place& place) const;

 private:
  const Projector& Shift() const;

  GeoTransformationPtr transformation_;
  SpatialReferencePtr from_;
  bool runs_ = false;
  /// By grid file, where its subgrids lie, in degrees. None when nothing bounds the transformation
  /// so; no files for one that uses no grid and carries every place.
  const std::optional<std::vector<std::vector<GridExtent>>>* grids_ = nullptr;
  mutable std::unique_ptr<Projector> shift_;
};

/// The transformation that the ranking puts first for a place alone, among the candidates between
/// two datums: the place's own. A proof that one answer holds over a whole cell of the earth serves
/// every place in that cell, so that a layer of many plots costs little more than reading them.
class PlaceRanking {
 public:
  /// Places are carried out of `geographic`, one end of every candidate.
  PlaceRanking(const TransformList& candidates, const SpatialReferencePtr& geographic);

  /// The candidate that a place calls for, its own transformation, by index: none where no
  /// candidate carries the place.
  using CalledFor = std::optional<size_t>;
  /// What every place of a rectangle calls for.
  struct Uniform {
    CalledFor calledFor;
    bool operator==(const Uniform&) const = default;
  };

  CalledFor At(const Place& place);
  /// Over the rectangle (in degrees), where one answer can be shown to hold for all of its places.
  std::optional<Uniform> Over(const Envelope& degrees) const;

  const Carriage& Candidate(size_t index) const { return candidates_[index].carriage; }
  size_t size() const { return candidates_.size(); }

 private:
  struct Entry {
    Carriage carriage;
    const TransformCatalogRow* row;
    double accuracy;  ///< Of the score: 0 without a row, whose score is the same everywhere.
  };
  struct Cell {
    int level;
    std::int64_t column, row;
    bool operator==(const Cell&) const = default;
  };
  struct CellHash {
    size_t operator()(const Cell& cell) const;
  };

  CalledFor Exact(const Place& place) const;

  SpatialReferencePtr geographic_;
  TransformColl catalogue_;
  TransformColl2 codesByName_;
  std::vector<Entry> candidates_;
  std::unordered_map<Cell, std::optional<Uniform>, CellHash> cells_;
};

}  // namespace vantorel
