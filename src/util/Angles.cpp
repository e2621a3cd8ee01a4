/*
 * Plain double arithmetic on angles; ModDouble and ConvertDDtoDMS run inside a Trap, so their
 * errors end here as default values.
 */
#include "util/Angles.h"

#include <cmath>

#include "platform/os/Numbers.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"

namespace vantorel {

double atan2(double y, double x) {
  if (x > 0) return std::atan(y / x);
  if (y == 0) return x == 0 ? 0 : kPi;
  // For y = 1 and x = -1, pi - atan(1) gives 3 pi / 4, and y then lends its sign.
  return std::copysign(x == 0 ? kPi / 2 : kPi - std::atan(std::abs(y / x)), y);
}

double ModDouble(double a, double b) {
  return Trap(kGeometricOperationsModule, "ModDouble", [&] {
    if (b == 0) throw Error(ErrorNumber::kDivisionByZero, "Division by zero.");
    // The floor makes the result follow `b`: -1 and 360 give -1 + 360 = 359.
    return a - std::floor(a / b) * b;
  });
}

double ForceAzimuthToCorrectRange(double azimuth) {
  if (azimuth > 0 && azimuth < 360) return azimuth;
  const double remainder = std::fmod(azimuth, 360);
  // Raising zero too rids it of its sign, and a hair below zero is rounded up to a full turn.
  const double raised = remainder <= 0 ? remainder + 360 : remainder;
  return raised == 360 ? 0 : raised;
}

DegreesMinutesSeconds ConvertDDtoDMS(double decimalDegrees) {
  return Trap(kGeometricOperationsModule, "ConvertDDtoDMS", [&] {
    const std::int32_t degrees = RoundToLong(std::trunc(decimalDegrees));
    // -12.51 leaves 0.51 * 60 = 30.6, so 30 minutes and about 36 seconds.
    const double decimalMinutes = std::abs(decimalDegrees - degrees) * 60;
    const auto minutes = static_cast<std::int32_t>(decimalMinutes);
    return DegreesMinutesSeconds{degrees, minutes, (decimalMinutes - minutes) * 60};
  });
}

}  // namespace vantorel
