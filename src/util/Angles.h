#pragma once

// Angles, and the small arithmetic that goes with them.

#include <cstdint>

namespace vantorel {

/// To 15 digits throughout the module; the difference is some nanometres on the ground.
inline constexpr double kPi = 3.14159265358979;

constexpr double RadToDeg(double radians) { return radians * 180 / kPi; }
constexpr double DegToRad(double degrees) { return degrees * kPi / 180; }
/// As DegToRad, but it may round the last bit differently.
constexpr double AsRadians(double degrees) { return degrees / 180 * kPi; }

/// In radians, in (-pi, pi]; 0 for the origin.
double atan2(double y, double x);

/// The remainder, with the sign of `b`. A `b` of 0 is logged as an error and gives 0.
double ModDouble(double a, double b);

/// The same direction in [0, 360). What is not a finite number gives NaN.
[[nodiscard]] double ForceAzimuthToCorrectRange(double azimuth);

/// Only `degrees` carries a sign, so an angle between -1 and 0 loses its own.
struct DegreesMinutesSeconds {
  std::int32_t degrees = 0;
  std::int32_t minutes = 0;
  double seconds = 0;  ///< In [0, 60), not rounded.
};
/// An angle that is not finite, or beyond 32 bits, is logged as an error and gives zeros.
DegreesMinutesSeconds ConvertDDtoDMS(double decimalDegrees);

constexpr std::int32_t MaxLong(std::int32_t a, std::int32_t b) { return b > a ? b : a; }
constexpr double MinDouble(double a, double b) { return a >= b ? b : a; }
constexpr double MaxDouble(double a, double b) { return a > b ? a : b; }

}  // namespace vantorel
