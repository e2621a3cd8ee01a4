#pragma once

// Settles the datum transformation between two geographic systems without asking the user. A dialog
// needs only the first section; the rest are the steps that it is made of.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/ToolContext.h"
#include "platform/app/Map.h"
#include "platform/geometry/GeoTransformation.h"
#include "platform/geometry/Geometry.h"
#include "transform/catalogue/TransformCatalogRow.h"

namespace vantorel {

// ---- What a dialog's OK calls ----

inline constexpr char kSelectDifferentLayer[] =
    "Please select a different layer, or fix the spatial reference before running this tool.";

/// True when the layer's coordinate system is known. Otherwise it shows the message "Invalid
/// Spatial Reference:", which names the layer and ends with `advice`.
bool CheckSpatialReference(const FeatureLayer& layer,
                           std::string_view advice = kSelectDifferentLayer);
/// The same for any system. `subject` ends the message's first line, "There is a problem with the
/// spatial reference for ", and brings its own punctuation: "your Anchor point!".
bool CheckSpatialReference(const SpatialReferencePtr& system, std::string_view subject,
                           std::string_view advice);

struct GeoTransformChoice {
  GeoTransformationPtr transformation;  ///< Null when none is needed, or none is known.
  bool applies = false;
  /// Forward when the transformation starts at the converted data's system, and when there is none.
  TransformDirection direction = TransformDirection::kForward;
  /// Where the choice went by the extent that the layer's file records rather than by its shapes:
  /// that extent, in the data's own coordinates. The run must refuse a shape beyond it
  /// (BeyondJudgedExtent), which the choice never judged.
  std::optional<Envelope> judgedExtent;

  /// What a Projector takes.
  std::optional<DatumShift> shift() const {
    return transformation ? std::optional(DatumShift{transformation, direction}) : std::nullopt;
  }
};

/// Data that one transformation cannot serve whole. The description names the first plot (or
/// stand) that fails the run, its position, the run's transformation and the plot's own, and says
/// what the user can do.
class UnservedData : public Error {
 public:
  using Error::Error;
};

/// The one transformation that carries all of a layer's data into `target`, a geographic or
/// projected system, judged by the place of every shape (the centre of its envelope) and every
/// vertex of a stand's outline: each calls for its own transformation, the one that the ranking
/// puts first for that place alone.
/// - One that the user set in the Map menu is taken where it carries any of the data, whatever
///   their places call for, and a place beyond its grid fails the run.
/// - Otherwise one that an earlier run recorded, where some of the shapes call for it and it
///   carries every place to within half a metre of where the place's own transformation puts it;
///   or else the one that the most shapes call for (a stand by its centre), ties as the ranking
///   orders them (ReviewAndSortTransforms_ReturnList). It must serve every place so, or the run
///   fails; none serves only the places that call for none. It is recorded for later runs, unless
///   no shape has a place.
/// Both systems must have passed CheckSpatialReference. Throws UnservedData where the run fails,
/// and the reader's error when the layer cannot be read; neither changes a transformation set.
/// Clears the extension's `ChoseToSkipGeoTransformation`.
GeoTransformChoice ChooseGeoTransform(const ToolContext& context, const FeatureLayer& converted,
                                      const SpatialReferencePtr& target);
/// The same for one point, which carries its spatial reference: the anchor point.
GeoTransformChoice ChooseGeoTransform(const ToolContext& context, const Point& converted,
                                      const SpatialReferencePtr& target);

/// What a dialog's OK makes of ChooseGeoTransform.
struct GeoTransformRuling {
  std::optional<GeoTransformChoice> choice;  ///< None where the data cannot be served as one.
  std::string refusal;                       ///< Then why, for the dialog to show.
};

/// ChooseGeoTransform, with data that it cannot serve named in the refusal, and nothing changed.
GeoTransformRuling RuleOnGeoTransform(const ToolContext& context, const FeatureLayer& converted,
                                      const SpatialReferencePtr& target);
GeoTransformRuling RuleOnGeoTransform(const ToolContext& context, const Point& converted,
                                      const SpatialReferencePtr& target);

/// None where the position, in the data's own coordinates, lies within the extent that judged the
/// run (GeoTransformChoice::judgedExtent), or where no extent did. Otherwise why the run cannot
/// move it: "lies outside the extent ...", to follow the words that name the plot and give its
/// position.
std::optional<std::string> BeyondJudgedExtent(const std::optional<Envelope>& judgedExtent,
                                              XY position);

// ---- Coordinate systems ----

struct GCSLookup {
  SpatialReferencePtr geographic;    ///< Null after an error.
  SpatialReferencePtr projected;     ///< Null unless the data are projected.
  std::optional<std::string> error;  ///< Why the system is of no use: it is missing or unknown.
};

GCSLookup ReturnGCSFromDataset(const FeatureClass& dataset);
GCSLookup ReturnGCSFromSpRef(const SpatialReferencePtr& system);

/// Turns projected coordinates into longitude and latitude on the same datum. A shape whose system
/// is missing or unknown (a message says so), or that cannot be projected (logged), stays as it is.
void ProjectGeometryToGeographicCoordinates(Geometry& geometry);

// ---- Transformations in use ----

/// One end of a conversion: side 1 is converted into side 2. A layer must be a feature layer.
using TransformSide = std::variant<const Layer*, SpatialReferencePtr>;
using TransformList = std::vector<GeoTransformationPtr>;

/// Each transformation in use for the map once: those that the user set, then those that runs
/// recorded; those that runs recorded in the application's set when the map holds none at all.
using TransformsInMemory = TransformList;
TransformsInMemory ReturnTransformsInMemory(const Map& focusMap);

struct TransformValidation {
  bool needed = false;  ///< The sides lie in different geographic systems.
  TransformDirection direction = TransformDirection::kForward;
  std::optional<std::string> error;  ///< A side is of no use, or the transformation does not fit.
};

/// Whether, and which way, `transformation` (or null) leads from side 1 to side 2. The error text
/// calls a side by its name here, unless it is a layer.
TransformValidation ValidateTransformForSpRefs(const TransformSide& side1,
                                               const TransformSide& side2,
                                               const GeoTransformationPtr& transformation,
                                               const std::string& name1, const std::string& name2);

struct RememberedTransform {
  std::string status;
  GeoTransformChoice choice;
  std::optional<std::string> error;  ///< Nothing in memory fits.
};

/// Where the data of one side lie, in the units of their geographic system: first the position
/// that the ranking goes by, then the corners of their extent, then the shapes of a layer.
struct DataPlace {
  SpatialReferencePtr geographic;
  std::vector<XY> positions;
  /// How many positions, at the end, are those of shapes. None for data that are a single point,
  /// which is its own share of them.
  std::optional<size_t> shapes;

  /// What a transformation's share of the data is counted in. The centre and the corners of a
  /// layer's extent are never counted: they can lie where there are no data.
  size_t Shares() const { return shapes.value_or(positions.size()); }
};

/// How much of a place's data a transformation carries. More reaches further.
struct Reach {
  bool all = false;  ///< Every position.
  size_t share = 0;  ///< Of DataPlace::Shares.

  /// False for one that carries none of the data.
  bool Serves() const { return share > 0; }
  auto operator<=>(const Reach&) const = default;
};

/// The first transformation in memory that joins the sides and can run here. Never throws: the
/// status is "Failed".
RememberedTransform ReturnTransformFromMemory(const TransformSide& side1,
                                              const TransformSide& side2, const Map& focusMap,
                                              const std::string& name1, const std::string& name2);

/// Records both directions in the application's set and among those that runs recorded for the
/// map. Returns "Succeeded".
std::string AddTransformToDocIfItDoesNotExist(const GeoTransformationPtr& transformation,
                                              Map& focusMap);

// ---- Candidates and their ranking ----

struct TransformCandidates {
  TransformList list;
  bool sameSystem = false;           ///< Both geographic systems have the same code.
  std::optional<std::string> error;  ///< A side is of no use; a message has said so.
};

/// The platform's predefined transformations between the sides, whichever way they lead.
TransformCandidates ReturnArrayOfTransformsForSpRefs(const TransformSide& side1,
                                                     const TransformSide& side2,
                                                     const std::string& name1,
                                                     const std::string& name2);

/// Ascending by the kilometres from the data to the centre of a candidate's area, times its
/// accuracy; 10,000 for one that the catalogue lacks. The data lie at the centre of `dataset` or,
/// when that is null, at `location`. When they lie nowhere, the order stays.
TransformList SortTransformsByDatasetCentroid(const TransformList& candidates,
                                              const FeatureClass* dataset,
                                              const TransformColl& catalogue,
                                              const TransformColl2& codesByName,
                                              const std::optional<Point>& location);

struct RankedTransforms {
  TransformList list;      ///< Best first. Empty after an error, which is logged.
  std::string message;     ///< Says so when no transformation is known.
  bool arbitrary = false;  ///< There was a choice, but no location to base it on.
};

/// The candidates whose area of use holds the data, then the others, both in the order of
/// SortTransformsByDatasetCentroid. The data lie at `location`, or else over side 1, whose every
/// shape is read. Those that carry every position of the data come first, then those that carry
/// less of the data, the most first; a candidate that serves none of the data (ReachOf) is left
/// out. Without `candidates` they are looked up here.
RankedTransforms ReviewAndSortTransforms_ReturnList(const TransformSide& side1,
                                                    const TransformSide& side2,
                                                    const std::optional<Point>& location,
                                                    const TransformList* candidates = nullptr);

/// Which positions of the place the transformation carries out of its system: those that its grid
/// covers, and none when it cannot run here. All of them when the place's system is neither of the
/// transformation's ends, since nothing can then be told.
Reach ReachOf(const GeoTransformationPtr& transformation, const DataPlace& place);

/// A new catalogue; an empty one when a loader fails, which is logged.
TransformColl ReturnTransformColl();
TransformColl2 ReturnTransformColl2();

}  // namespace vantorel
