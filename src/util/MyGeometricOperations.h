#pragma once

// The module MyGeometricOperations, one header for each concern. Angles are in degrees, and
// azimuths are compass bearings, clockwise from north. Plain arithmetic neither throws nor
// allocates; the other functions log their errors under the module's name.

#include "util/Angles.h"
#include "util/Geodesy.h"
#include "util/GridStepping.h"
#include "util/PlaneGeometry.h"
#include "util/ShapeOperations.h"
