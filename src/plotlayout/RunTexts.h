#pragma once

// How a run describes itself in the metadata, and the wording that its report shares with that.

#include <optional>
#include <string>

#include "plotlayout/PlotLayoutParameters.h"
#include "plotlayout/PlotOutput.h"

namespace vantorel {

inline constexpr char kCreateNewClassText[] = "Create New Feature Class";
inline constexpr char kAddToExistingClassText[] = "Add to Existing Feature Class";

/// The angle as typed, or the field's name in brackets.
std::string OrientationText(const OrientationParameters& orientation);
std::string AnchorOptionText(const ForcedAnchor& anchor);
/// The name, and " (Field Index n)" after `closing`.
std::string FieldWithIndexText(const ChosenField& field, const std::string& closing = {});

// "None" without a transformation.
std::string TransformNameText(const std::optional<DatumShift>& shift);
std::string TransformDirectionText(const std::optional<DatumShift>& shift);

/// The bracketed list of Name = 'value' items for the processing history.
std::string ParameterText(const PlotLayoutParameters& parameters, const PlotOutput& output);

/// The run in plain language, for the lineage.
std::string DescriptionSentence(const PlotLayoutParameters& parameters, const PlotOutput& output);

}  // namespace vantorel
