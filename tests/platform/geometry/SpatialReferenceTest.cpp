/*
 * Checks how a coordinate system is recognised from a definition, what it tells about itself, and
 * when two systems count as the same. Geographic and Transverse compose definitions whose name,
 * datum, spheroid, meridian or unit can be varied one at a time. ThroughGdal rewrites a definition
 * as WKT2, and the answers must not depend on which notation was read.
 */
#include "platform/geometry/SpatialReference.h"

#include <ogr_spatialref.h>

#include "platform/geometry/Projector.h"
#include "support/Expectations.h"

namespace vantorel::test {
namespace {

// `more` lands inside DATUM, right after the spheroid, which is where a TOWGS84 clause belongs.
std::string Geographic(const std::string& name, const std::string& datum,
                       const std::string& spheroid, const std::string& more = "") {
  return "GEOGCS[\"" + name + "\",DATUM[\"" + datum + "\",SPHEROID[" + spheroid + "]" + more +
         R"(],PRIMEM["Greenwich",0],UNIT["Degree",0.0174532925199433]])";
}

// The fixed parameters are those of a northern UTM zone, so the base and the meridian decide which
// one it is: -87 gives zone 16 and -123 zone 10. `ending` holds the unit and may add an authority
// after it.
std::string Transverse(const std::string& name, const std::string& base, double centralMeridian,
                       const std::string& ending = R"(UNIT["Meter",1])") {
  return "PROJCS[\"" + name + "\"," + base + R"(,PROJECTION["Transverse_Mercator"],)" +
         R"(PARAMETER["False_Easting",500000],PARAMETER["False_Northing",0],)" +
         R"(PARAMETER["Central_Meridian",)" + std::to_string(centralMeridian) + "]," +
         R"(PARAMETER["Scale_Factor",0.9996],PARAMETER["Latitude_Of_Origin",0],)" + ending + "]";
}

/// The text as the data layer passes it on.
std::string ThroughGdal(const std::string& definition) {
  OGRSpatialReference system;
  EXPECT_EQ(system.SetFromUserInput(definition.c_str()), OGRERR_NONE) << definition;
  char* text = nullptr;
  const char* const options[] = {"FORMAT=WKT2_2019", nullptr};
  system.exportToWkt(&text, options);
  // The exported buffer belongs to the caller, so the text is copied before the buffer is freed.
  const std::string wkt = text;
  CPLFree(text);
  return wkt;
}

// Name, semi-major axis in metres and inverse flattening, ready to go between the brackets of
// SPHEROID.
const std::string kGrs80 = R"("GRS_1980",6378137,298.257222101)";
const std::string kWgs84 = R"("WGS84",6378137,298.257223563)";
// Has to stay below kGrs80: constants in one file are initialised from top to bottom.
const std::string kNad83 = Geographic("GCS_North_American_1983", "D_North_American_1983", kGrs80);

// A known datum outweighs an odd name. With an unknown datum the name counts, but only if the
// spheroid agrees: GCS_WGS_1984 over D_unknown is 4326 with the WGS 84 figures and 0 with those of
// Clarke 1866. For projected systems the parameters outweigh both name and authority: a text
// labelled 26916 with its meridian at -123 is 26910.
TEST(SpatialReference, TakesACodeOnlyWhenItIsCertain) {
  const struct {
    std::string wkt;
    // 0 stands for no certain code. `baseCode` belongs to the geographic system underneath and can
    // be known when `code` is not, as for the meridian -87.5, which gives 0 and 4269.
    int code, baseCode;
  } cases[] = {
      {kNad83, 4269, 4269},
      {Geographic("Ours", "D_North_American_1983", kGrs80), 4269, 4269},
      {Geographic("Ours", "D_Ours", kGrs80), 0, 0},
      {Geographic("Ours", "D_unknown", kWgs84), 0, 0},
      {Geographic("GCS_WGS_1984", "D_unknown", kWgs84), 4326, 4326},
      {Geographic("GCS_WGS_1984", "D_unknown", R"("Clarke_1866",6378206.4,294.9786982)"), 0, 0},
      {Geographic("GCS_WGS_1984", "D_North_American_1983", kGrs80), 4269, 4269},
      {ThroughGdal("OGC:CRS84"), 4326, 4326},
      {ThroughGdal("EPSG:4979"), 4326, 4326},
      {ThroughGdal("EPSG:26916+5703"), 26916, 4269},
      {Transverse("NAD_1983_UTM_Zone_16N", kNad83, -87), 26916, 4269},
      {Transverse("Our forest", kNad83, -123), 26910, 4269},
      {Transverse("NAD_1983_UTM_Zone_16N", kNad83, -87.5), 0, 4269},
      {Transverse("NAD_1983_UTM_Zone_16N", kNad83, -87, R"(UNIT["Foot",0.3048])"), 0, 4269},
      {Transverse("Mislabelled", kNad83, -123, R"(UNIT["Meter",1],AUTHORITY["EPSG","26916"])"),
       26910, 4269},
      {Transverse("Ours", Geographic("Ours", "D_unknown", kGrs80), -87), 0, 0},
      // The registry has this one with the northing first.
      {Transverse("Ours", Geographic("GCS_SWEREF99", "D_SWEREF99", kGrs80), 15), 3006, 4619},
  };
  for (const auto& [wkt, code, baseCode] : cases) {
    // Each definition is read as written, as GDAL rewrites it, and from the text that the system
    // itself hands out, so that storing and reading again neither gains nor loses a code.
    for (const std::string& text : {wkt, ThroughGdal(wkt), SpatialReference::FromWkt(wkt)->wkt()}) {
      const auto system = SpatialReference::FromWkt(text);
      EXPECT_EQ(system->factoryCode(), code) << text;
      EXPECT_EQ(system->GeographicSystem()->factoryCode(), baseCode) << text;
    }
  }
}

TEST(SpatialReference, TellsNamesUnitsAndSpheroids) {
  const auto oregon = SpatialReference::FromCode(2992);
  EXPECT_EQ(oregon->name(), "NAD_1983_Oregon_Statewide_Lambert_Feet_Intl");
  EXPECT_EQ(oregon->GeographicSystem()->name(), "GCS_North_American_1983");
  EXPECT_EQ(oregon->MetersPerUnit(), 0.3048);
  EXPECT_EQ(SpatialReference::FromCode(54032)->name(), "World_Azimuthal_Equidistant");
  EXPECT_EQ(SpatialReference::FromWkt(kNad83)->DegreesPerUnit(), 1);
  // 4807 counts in grads, and a grad is 360 / 400 = 0.9 degrees. The tolerance leaves room for
  // rounding.
  EXPECT_NEAR(SpatialReference::FromCode(4807)->DegreesPerUnit(), 0.9, 1e-14);
  // The second value is the semi-minor axis, not the inverse flattening found in the texts:
  // 6378206.4 * (1 - 1 / 294.9786982) is about 6356583.8.
  EXPECT_THAT(SpatialReference::FromCode(26717)->spheroid(),
              testing::FieldsAre(6378206.4, testing::DoubleNear(6356583.8, 1e-6)));

  const std::string bessel = R"("Bessel_1841",6377397.155,299.1528128)";
  // A name has to survive GDAL whether or not the datum is a known one, both on its own and as the
  // base of a projected system.
  const std::pair<std::string, const char*> named[] = {
      {Geographic("My_GCS", "D_unknown", kWgs84), "My_GCS"},
      {Geographic("My_GCS", "D_WGS_1984", kWgs84), "My_GCS"},
      {Geographic("GCS_Tokyo", "D_Tokyo", bessel), "GCS_Tokyo"},
      {Geographic("GCS_Ours", "D_Ours", kGrs80), "GCS_Ours"}};
  for (const auto& [wkt, name] : named) {
    EXPECT_EQ(SpatialReference::FromWkt(ThroughGdal(wkt))->name(), name) << wkt;
    const auto projected = SpatialReference::FromWkt(ThroughGdal(Transverse("Ours", wkt, -87)));
    EXPECT_EQ(projected->GeographicSystem()->name(), name) << wkt;
  }

  EXPECT_THAT([&] { oregon->DegreesPerUnit(); }, FailsWith("Feet_Intl' has no angular unit"));
  EXPECT_THAT([] { SpatialReference::Unknown()->spheroid(); }, FailsWith("no spheroid"));
  EXPECT_THAT([] { SpatialReference::FromCode(5703); }, FailsWith("5703"));
  EXPECT_THAT([] { SpatialReference::FromCode(1); }, FailsWith("code 1."));
}

TEST(SpatialReference, WhatIsNoHorizontalSystemIsSilentlyUnknown) {
  const std::string geocentric = ThroughGdal("EPSG:4978");
  // GDAL prints its errors to stderr unless told otherwise, so anything it says about these texts
  // would be caught here. The geocentric text is made beforehand and stays out of the capture.
  testing::internal::CaptureStderr();
  for (const char* text : {"", "nonsense", "PROJCS[\"Cut off\",GEOGCS[", geocentric.c_str(),
                           R"(LOCAL_CS["Site",UNIT["Meter",1]])"}) {
    EXPECT_EQ(SpatialReference::FromWkt(text), SpatialReference::Unknown()) << text;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(SpatialReference, AShiftAttachedToTheTextIsNeverApplied) {
  const std::string clarke = R"("Clarke 1866",6378206.4,294.978698213898)";
  const auto bound = SpatialReference::FromWkt(ThroughGdal(
      Geographic("NAD27", "North_American_Datum_1927", clarke, ",TOWGS84[-8,160,176,0,0,0,0]")));
  EXPECT_EQ(bound->factoryCode(), 4267);
  // No transformation is passed, so the degrees must come out unchanged. Applying the attached
  // shift would move the position by many metres and break the exact comparison.
  EXPECT_EQ(Projector(bound, SpatialReference::FromCode(4326)).Project(XY{-79, 35}), (XY{-79, 35}));
}

TEST(SpatialReference, ComparesWhatCoordinatesMeanAndPrecisionApart) {
  const auto uncoded = [](const std::string& name, double meridian) {
    return SpatialReference::FromWkt(Transverse(name, kNad83, meridian));
  };
  const auto utm = SpatialReference::FromCode(26916);
  // Systems without a code are compared by their parameters, and the name plays no part: A and B
  // agree at -87.5, while A at -87.5 and A at -87.6 do not.
  EXPECT_TRUE(SameCoordinateSystem(uncoded("A", -87.5), uncoded("B", -87.5)));
  EXPECT_FALSE(SameCoordinateSystem(uncoded("A", -87.5), uncoded("A", -87.6)));
  EXPECT_TRUE(SameCoordinateSystem(uncoded("A", -87), utm));
  // Both are UTM zone 16 north, but on different datums, so equal numbers do not mean the same
  // place.
  EXPECT_FALSE(SameCoordinateSystem(SpatialReference::FromCode(32616), utm));
  EXPECT_TRUE(SameCoordinateSystem(nullptr, SpatialReference::Unknown()));
  EXPECT_FALSE(SameCoordinateSystem(nullptr, utm));

  // WithDomain leaves `utm` itself without a domain. The precision does not change which system it
  // is, so it has a comparison of its own, in which a missing domain equals the default one.
  const auto coarse = utm->WithDomain({0, 0, 1e6, 1e7, 0.01});
  EXPECT_FALSE(utm->domain());
  EXPECT_TRUE(coarse->IsSameSystem(*utm));
  EXPECT_FALSE(coarse->HasSamePrecision(*utm));
  EXPECT_TRUE(utm->WithDefaultDomain()->HasSamePrecision(*utm));
}

}  // namespace
}  // namespace vantorel::test
