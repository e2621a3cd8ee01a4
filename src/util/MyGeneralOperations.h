#pragma once

// The module MyGeneralOperations, one header for each concern. Unless a comment says otherwise, a
// function logs its errors under the module's name and then returns an empty, false or null result.

#include "util/FeatureClassCreation.h"
#include "util/FileSearch.h"
#include "util/KeyFilters.h"
#include "util/MapGraphics.h"
#include "util/NameRules.h"
#include "util/SpatialReferences.h"
#include "util/TextFiles.h"
#include "util/TimeTexts.h"
#include "util/TypeSelectors.h"
#include "util/WorkspacePaths.h"
