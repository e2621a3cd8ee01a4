/*
 * Checks how spatial references are vetted and how a geometry is turned into degrees in place. A
 * test queues on `user` the messages it foresees, in order, then makes the calls that should raise
 * them.
 */
#include "TransformFixture.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

class CoordinateSystemChecks : public TransformFixture {
 protected:
  User user;
};

TEST_F(CoordinateSystemChecks, AMissingOrUnknownSystemIsRefusedWithAdvice) {
  EXPECT_TRUE(CheckSpatialReference(*AddPlots("Plots", kUtm16, {})));

  user.ExpectMessage("Invalid Spatial Reference:",
                     "There is a problem with the spatial reference for 'Lost':\r\n\r\n"
                     "  --> Spatial Reference is unknown!\r\n\r\n"
                     "Please select a different layer, or fix the spatial reference before "
                     "running this tool.");
  EXPECT_FALSE(CheckSpatialReference(*AddPlots("Lost", "", {})));

  // A null reference is "nothing", as against "unknown" above. The last two arguments replace the
  // subject and the closing advice.
  user.ExpectMessage(
      "There is a problem with the spatial reference for your Anchor point!\r\n\r\n"
      "  --> Spatial Reference is nothing!\r\n\r\nSet one.");
  EXPECT_FALSE(CheckSpatialReference(nullptr, "your Anchor point!", "Set one."));
}

TEST_F(CoordinateSystemChecks, OnlyProjectedShapesAreTurnedIntoDegrees) {
  // Easting 500000 is the central meridian of zone 16, 87 degrees west, and northing 0 is the
  // equator.
  Geometry projected = Point{500000, 0, nad83Utm16};
  ProjectGeometryToGeographicCoordinates(projected);
  EXPECT_NEAR(AsPoint(projected).x, -87, 1e-9);
  EXPECT_NEAR(AsPoint(projected).y, 0, 1e-9);
  EXPECT_EQ(SpatialReferenceOf(projected)->factoryCode(), nad83->factoryCode());

  const std::string failed = "Failed in ProjectGeometryToGeographicCoordinates:  Geometry has ";
  user.ExpectMessage(failed + "no spatial reference set...");
  user.ExpectMessage(failed + "an unknown spatial reference set...");
  // NAD 1927 is in degrees already and passes without a message; the other two raise the messages
  // in this order.
  for (const auto& system : {nad27, SpatialReferencePtr(), SpatialReference::Unknown()}) {
    Geometry point = Point{-79, 35, system};
    ProjectGeometryToGeographicCoordinates(point);
    EXPECT_EQ(AsPoint(point).xy(), (XY{-79, 35}));
  }
}

}  // namespace
}  // namespace vantorel::test
