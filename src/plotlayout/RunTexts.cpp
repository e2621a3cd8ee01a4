/*
 * Puts a run into words twice: as a list of named, quoted values for the processing history, and
 * as a few plain sentences for the lineage. Both are built from small functions, one per group of
 * parameters, which choose their wording by the alternative that a variant holds or by whether an
 * optional is filled. They also read the prepared output, because the field names, the class and
 * the first plot number are settled there; its feature class must not be null. The short helpers
 * at the end supply wording that both texts, or the report, can share.
 */
#include "plotlayout/RunTexts.h"

#include <vector>

#include "metadata/Metadata_Functions.h"
#include "platform/os/Numbers.h"
#include "platform/os/Overloaded.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

// ---- The parameter text ----

constexpr auto& Item = HistoryItem;

// The separator is the same at every level, so a joined clause can be an item of a larger one and
// the result still reads as one flat list: "a" with "b, c" gives "a, b, c".
std::string Items(const std::vector<std::string>& items) { return Join(items, ", "); }

std::string BooleanText(bool value) { return value ? "TRUE" : "FALSE"; }

// Both items are written even without a shift, and then both say None. The second name is derived
// from the first, as in Stand_To_Point_Transform_Direction.
std::string TransformItems(const std::string& name, const std::optional<DatumShift>& shift) {
  return Items({Item(name, TransformNameText(shift)),
                Item(name + "_Direction", TransformDirectionText(shift))});
}

std::string StandClause(const StandParameters& stands) {
  return Items({Item("Stand_Feature_Class", stands.layer->name()),
                "Stand_ID_Field = '" + FieldWithIndexText(stands.idField, "'"),
                Item("Do_All_Stands", BooleanText(stands.doAll))});
}

// Only the numbers are given, not the option they came from; PatternText is where a square pattern
// is told apart.
std::string RatioItems(SpacingRatioTriple ratio) {
  return Items({Item("Spacing_Ratio_X_Axis", NumberText(ratio.x)),
                Item("Spacing_Ratio_Y_Axis", NumberText(ratio.y))});
}

std::string SpacingClause(const SpacingParameters& spacing) {
  // There is one lambda for each way of giving the spacing, and the call is chosen by type. The
  // names differ between typed values and fields, so a reader of the history can tell a number
  // from a field name.
  const Overloaded details{
      [](const TypedCount& typed) {
        return Items({Item("Plot_Count", NumberText(typed.plotCount)), RatioItems(typed.ratio)});
      },
      [](const CountFromField& read) {
        return Items(
            {Item("Plot_Count_Field", read.countField.field.name), RatioItems(read.ratio)});
      },
      [](const TypedSpacing& typed) {
        return Items({Item("X_Spacing_Value", NumberText(typed.x)),
                      Item("Y_Spacing_Value", NumberText(typed.y))});
      },
      [](const SpacingFromFields& read) {
        return Items({Item("X_Spacing_Field", read.xField.field.name),
                      Item("Y_Spacing_Field", read.yField.field.name)});
      }};
  // The method's text is found by the position of the alternative in the variant, so the table has
  // to keep the order in which the alternatives are declared.
  return Items(
      {Item("Spacing_Method", kSpacingMethodTexts[spacing.index()]), std::visit(details, spacing)});
}

std::string OrientationClause(const OrientationParameters& orientation) {
  const std::string text = OrientationText(orientation);
  // An angle is quoted like other items, as in 'Plot Layout Orientation' with '30', while a field
  // yields an unquoted phrase ending in its bracketed name, such as [AZIMUTH].
  return std::holds_alternative<ChosenField>(orientation)
             ? "Plot Layout Orientation = Variable, based on Stand Attribute Field " + text
             : Item("Plot Layout Orientation", text);
}

// "Worksapce" is how the histories of existing data spell it.
std::string OutputClause(const PlotLayoutParameters& parameters, const PlotOutput& output) {
  const FeatureClass& plots = *output.featureClass;
  // Taken from the output and not from the parameters: when numbering goes on after the highest
  // existing plot, say 12, only the output knows that the run began at 13.
  const std::string firstNumber = NumberText(output.firstPlotNumber);
  const std::string fields = Items({Item("Plot_ID_Field", output.PlotIdField().name),
                                    Item("Stand_ID_Field", output.StandIdField().name)});
  const auto* existing = std::get_if<ExistingOutput>(&parameters.output);
  // A new class is created in the stands' own spatial reference, so this branch has no coordinate
  // systems or transformation to report.
  if (!existing) {
    return Items({Item("Output_Option", kCreateNewClassText),
                  Item("Output_Dataset_Name", output.ClassName()),
                  Item("Output_Worksapce", plots.workspace().path()),
                  Item("First_Plot_Number", firstNumber), fields});
  }
  const FeatureClass& stands = parameters.stands.layer->featureClass();
  return Items({Item("Output_Option", kAddToExistingClassText),
                Item("Existing_Dataset_Name", plots.browseName()),
                Item("Existing_Dataset_Worksapce", plots.workspace().path()),
                Item("Determine_Grid_Point_Starting_Number_from_Points_Layer",
                     BooleanText(existing->startAfterHighest)),
                Item("Starting_Number", firstNumber), fields,
                Item("Point_Coordinate_System", NameOf(plots.spatialReference())),
                Item("Stand_Coordinate_System", NameOf(stands.spatialReference())),
                TransformItems("Stand_To_Point_Transform", existing->standTransform)});
}

// Without a forced anchor the clause is the single FALSE item. Otherwise it also records where the
// point came from, its coordinates, and how it was brought into the plots' coordinate system.
std::string AnchorClause(const AnchorParameters& anchor, const FeatureClass& plots) {
  constexpr int kDecimals = 10;
  const std::string forced = Item("Force_Through_Anchor_Point", BooleanText(anchor.has_value()));
  if (!anchor) return forced;

  std::vector<std::string> source = {Item("Selection_Option", AnchorOptionText(*anchor))};
  // An anchor that was clicked on the screen has no layer, and the item is then left out instead
  // of being written empty.
  if (anchor->layer) source.push_back(Item("Anchor_Point_Layer", anchor->layer->name()));
  return Items({forced, Items(source), Item("Anchor_X", FixedText(anchor->point.x, kDecimals)),
                Item("Anchor_Y", FixedText(anchor->point.y, kDecimals)),
                Item("Point_Coordinate_System", NameOf(plots.spatialReference())),
                Item("Anchor_Coordinate_System", NameOf(anchor->point.spatialReference)),
                TransformItems("Anchor_To_Point_Transform", anchor->transform)});
}

// ---- The description ----

std::string OutputSentence(const PlotLayoutParameters& parameters, const PlotOutput& output) {
  const FeatureClass& plots = *output.featureClass;
  // Each form of `target` opens a square bracket that the return statement closes after the
  // workspace, so a change to one needs the other: "a new point feature class ['Plots', in
  // workspace '...'].".
  std::string target = "a new point feature class ['" + output.ClassName() + "', ";
  if (const auto* existing = std::get_if<ExistingOutput>(&parameters.output)) {
    const std::string& layerName = existing->layer->name();
    target = "an existing point feature class ['" + layerName + "' ";
    // The layer can bear another name than its dataset; the second name is given only when the two
    // differ.
    if (layerName != plots.browseName()) target += "(dataset name = '" + plots.browseName() + "') ";
  }
  return "Generated an array of plots over stands from '" + parameters.stands.layer->name() +
         "' and saved them to " + target + "in workspace '" + plots.workspace().path() + "'].";
}

std::string PatternText(SpacingRatioOption option, SpacingRatioTriple ratio) {
  // The ratio is not read for a square pattern. Any other option prints it, so 2 and 1 become
  // "2:1".
  if (option == SpacingRatioOption::kSquare) return "a square pattern ";
  return "a rectangular pattern with an X:Y spacing ratio of " + NumberText(ratio.x) + ":" +
         NumberText(ratio.y);
}

std::string SpacingSentence(const PlotLayoutParameters& parameters) {
  const std::string& units = parameters.plotUnits;
  // Each lambda returns the middle of one sentence, to stand between "Plots generated" and the
  // remark on rotation. Only the two spacing forms mention units, since a count has none.
  const Overloaded density{
      [](const TypedCount& typed) {
        return "at " + NumberText(typed.plotCount) + " per polygon, arranged in " +
               PatternText(typed.ratioOption, typed.ratio);
      },
      [](const CountFromField& read) {
        return "at a specified number of points per polygon (based on values in attribute field [" +
               read.countField.field.name + "]), arranged in " +
               PatternText(read.ratioOption, read.ratio);
      },
      [&](const TypedSpacing& typed) {
        return "every " + NumberText(typed.x) + " " + units + " along X-axis, and every " +
               NumberText(typed.y) + " " + units + " along Y-axis ";
      },
      [&](const SpacingFromFields& read) {
        return "at a specified X- and Y-spacing, in " + units +
               ", based on values in attribute fields (X-spacing = [" + read.xField.field.name +
               "], Y-spacing = [" + read.yField.field.name + "])";
      }};
  // Every form ends with the orientation, so an angle that comes from a field shows as "[AZIMUTH]
  // degrees", without the values of the single stands.
  return "Plots generated " + std::visit(density, parameters.spacing) +
         " (prior to grid rotation of " + OrientationText(parameters.orientation) + " degrees).";
}

std::string BufferSentence(const BufferParameters& buffer) {
  // A distance of exactly 0 means no buffer, and its units go unmentioned here, though
  // ParameterText writes distance and units even then.
  if (buffer.distance == 0) {
    return "Points generated to fill stand polygons, with no edge buffer applied.";
  }
  return "Points generated to avoid a buffer along the edges of stand polygons, using a buffer "
         "distance of " +
         NumberText(buffer.distance) + " " + buffer.units + ".";
}

std::string AnchorSentence(const AnchorParameters& anchor) {
  if (!anchor) return "Plots not forced through any anchor point.";
  // The presence of a layer is what tells a selected point from a clicked one.
  return "Plots forced through anchor point, specified " +
         (anchor->layer ? "as the first selected point in '" + anchor->layer->name() + "'."
                        : "by clicking on the screen.");
}

}  // namespace

std::string OrientationText(const OrientationParameters& orientation) {
  const auto* source = std::get_if<ChosenField>(&orientation);
  // The brackets mark a field's name, so "[30]" would be a field and "30" an angle. The history
  // and the description both use this form.
  return source ? "[" + source->field.name + "]" : NumberText(std::get<double>(orientation));
}

std::string AnchorOptionText(const ForcedAnchor& anchor) {
  // The option's numeric value is the index, so the table needs a text for each option, in the
  // order of the enumeration.
  return kAnchorOptionTexts[static_cast<size_t>(anchor.option())];
}

std::string FieldWithIndexText(const ChosenField& field, const std::string& closing) {
  // `closing` lets a caller end a quote that it opened before the name: with "'" the result is
  // STAND' (Field Index 3), and without it STAND (Field Index 3).
  return field.field.name + closing + " (Field Index " + std::to_string(field.index) + ")";
}

std::string TransformNameText(const std::optional<DatumShift>& shift) {
  // A shift that is present must carry a transformation, because the pointer is followed without a
  // check.
  return shift ? shift->transformation->name : "None";
}

std::string TransformDirectionText(const std::optional<DatumShift>& shift) {
  if (!shift) return "None";
  // Whatever is not forward reads as Reverse.
  return shift->direction == TransformDirection::kForward ? "Forward" : "Reverse";
}

// Lists the clauses in a fixed order within one pair of brackets. Names are not unique in it: with
// an existing class and a forced anchor, Point_Coordinate_System appears in both the output clause
// and the anchor clause, so an item has to be read together with its neighbours.
std::string ParameterText(const PlotLayoutParameters& parameters, const PlotOutput& output) {
  return "NOTE:  This is not Python or VB Code!  [FUNCTION Generate_Plot_Layout][Parameters: " +
         Items({StandClause(parameters.stands), Item("Units", parameters.plotUnits),
                SpacingClause(parameters.spacing), OrientationClause(parameters.orientation),
                Item("Buffer_Distance", NumberText(parameters.buffer.distance)),
                Item("Buffer_Units", parameters.buffer.units), OutputClause(parameters, output),
                AnchorClause(parameters.anchor, *output.featureClass)}) +
         "]";
}

std::string DescriptionSentence(const PlotLayoutParameters& parameters, const PlotOutput& output) {
  // Each part is a complete sentence with its own full stop and is present in every run, so a
  // single space is all that has to go between them.
  return Join({OutputSentence(parameters, output), SpacingSentence(parameters),
               BufferSentence(parameters.buffer), AnchorSentence(parameters.anchor)},
              " ");
}

}  // namespace vantorel
