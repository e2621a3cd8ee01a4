/*
 * Tests simplifying, buffering, centroids and the search for polygons that cover a position. Where
 * a figure is plain, the expected area is worked out by hand; elsewhere GDAL judges validity,
 * distance and cover on shapes converted by ToOgr. Star supplies irregular rings from a generator
 * with a fixed seed, so that a failing shape comes back on the next run.
 */
#include "platform/geometry/Topology.h"

#include <numbers>
#include <random>

#include "platform/geometry/OgrShapes.h"
#include "support/Expectations.h"

namespace vantorel::test {
namespace {

constexpr char kSquare[] = "POLYGON((0 0,0 100,100 100,100 0,0 0))";

void ExpectSimpleAndOriented(const Polygon& polygon) {
  const OGRMultiPolygon parts = ToOgr(polygon);
  EXPECT_TRUE(parts.IsValid());
  for (const OGRPolygon* part : parts) {
    for (const OGRLinearRing* ring : *part) {
      // The right side is true for the outer ring alone, so that one has to run clockwise and each
      // hole the other way.
      EXPECT_EQ(ring->isClockwise() != 0, ring == part->getExteriorRing());
    }
  }
}

/// A ring around a point of a UTM zone, its vertices between `inner` and 100 m away.
Polygon Star(int vertices, double inner, std::mt19937& random) {
  // With an `inner` of 100 the radius has no choice, and the result is a regular polygon.
  std::uniform_real_distribution<double> radius(inner, 100);
  Ring ring;
  for (int i = 0; i < vertices; ++i) {
    const double angle = 2 * std::numbers::pi * i / vertices;
    const double distance = radius(random);
    // Sine for x and cosine for y start in the north and turn clockwise, as an outer ring should.
    // The angle only grows, so the ring does not cross itself.
    ring.push_back({5e5 + distance * std::sin(angle), 4e6 + distance * std::cos(angle)});
  }
  // The loop stops one step short of the full turn, so the first vertex is repeated to close the
  // ring.
  ring.push_back(ring.front());
  return {{{ring}}};
}

TEST(Simplify, KeepsAllTheAreaAndNothingElse) {
  // Area covered twice counts once: two squares of 16 that share 4 give 28. The hole across the
  // edge takes away only what lies inside, 1 by 1, leaving 15. The bow tie falls into two
  // triangles of 4 each, and spikes or rings without area vanish.
  const struct {
    const char* wkt;
    size_t parts;
    double area;
  } cases[] = {
      {"POLYGON((0 0,9 0,9 9,0 9,0 0),(1 1,1 2,2 2,2 1,1 1))", 1, 80},  // Both rings the wrong way.
      {"POLYGON((0 0,0 4,4 4,4 0))", 1, 16},                            // Unclosed.
      {"POLYGON((0 0,4 4,4 0,0 4,0 0))", 2, 8},                         // A bow tie.
      {"POLYGON((0 0,0 4,4 4,9 4,4 4,4 0,0 0),(1 1,2 2))", 1, 16},  // A spike, a stub of a hole.
      {"MULTIPOLYGON(((0 0,0 4,4 4,4 0,0 0)),((2 2,2 6,6 6,6 2,2 2)))", 1, 28},
      {"MULTIPOLYGON(((0 0,0 4,4 4,4 0,0 0)),((0 0,0 4,4 4,4 0,0 0)))", 1, 16},
      {"POLYGON((0 0,0 4,4 4,4 0,0 0),(3 1,5 1,5 2,3 2,3 1))", 1, 15},  // A hole across the edge.
      {"POLYGON((0 0,1 1,2 2,0 0))", 0, 0},
      {"POLYGON((1 1))", 0, 0},
  };
  for (const auto& [wkt, parts, area] : cases) {
    SCOPED_TRACE(wkt);
    Polygon polygon = PolygonOf(wkt);
    // PolygonOf sets no spatial reference, so one is given here to see that Simplify carries it
    // over.
    polygon.spatialReference = SpatialReference::Unknown();
    const Polygon simple = Simplify(polygon);
    EXPECT_EQ(simple.parts.size(), parts);
    EXPECT_EQ(Area(simple), area);
    EXPECT_EQ(simple.spatialReference, polygon.spatialReference);
    ExpectSimpleAndOriented(simple);
  }
}

TEST(Simplify, RefusesCoordinatesThatAreNotFinite) {
  for (const double bad : {std::nan(""), HUGE_VAL}) {
    Polygon polygon = PolygonOf(kSquare);
    polygon.parts[0].outer[2].y = bad;
    EXPECT_THAT([&] { Simplify(polygon); }, FailsWith("not a finite number"));
  }
}

TEST(Buffer, MovesStraightEdgesExactly) {
  const Polygon core = Buffer(PolygonOf(kSquare), -10);
  const OGRMultiPolygon expected = ToOgr(PolygonOf("POLYGON((10 10,10 90,90 90,90 10,10 10))"));
  // Each containing the other means the same set of points, whichever vertex the ring starts from.
  EXPECT_TRUE(ToOgr(core).Contains(&expected) && ToOgr(core).Within(&expected));
  ExpectSimpleAndOriented(core);
  // The square is 100 wide, so at 50 only its centre would be left, which has no area.
  EXPECT_TRUE(Buffer(PolygonOf(kSquare), -50).IsEmpty());
  EXPECT_TRUE(Buffer(Polygon(), -1).IsEmpty());
}

TEST(Buffer, GrowsEveryKindOfShape) {
  // The rounded corners or ends of each shape add up to one full disc of radius 10. The line is 50
  // long and gets 50 * 20 besides, the square 100 * 100 + 4 * 100 * 10 = 14000. The tolerance
  // allows for arcs made of short chords.
  const double disc = 100 * std::numbers::pi;
  EXPECT_NEAR(Area(Buffer(Point{5, 5}, 10)), disc, 0.05);
  EXPECT_NEAR(Area(Buffer(Polyline{{{{0, 0}, {30, 40}}}}, 10)), 50 * 20 + disc, 0.05);
  EXPECT_NEAR(Area(Buffer(Envelope{0, 0, 100, 100}, 10)), 14000 + disc, 0.05);
  EXPECT_NEAR(Area(Buffer(PolygonOf(kSquare), 10)), 14000 + disc, 0.05);
  EXPECT_THAT([] { Buffer(Point{5, 5}, std::nan("")); }, FailsWith("buffer distance"));
}

TEST(Buffer, ShrunkenPolygonKeepsItsDistanceToAMillimetre) {
  std::mt19937 random(1);
  for (int vertices = 5; vertices < 60; vertices += 3) {
    const Polygon stand = Star(vertices, 60, random);
    const OGRGeometryUniquePtr edge(ToOgr(stand).Boundary());
    // A core is left even at 40: with five vertices, all at 60 m, the edges would still pass 60 *
    // cos(36 degrees), about 48.5 m, from the centre.
    for (const double distance : {2.0, 20.1168, 40.0}) {
      EXPECT_NEAR(ToOgr(Buffer(stand, -distance)).Distance(edge.get()), distance, 0.001);
    }
  }
}

TEST(Buffer, NeitherLosesASmallCoreNorInventsOne) {
  // The largest circle in this stand has a radius of more than 70 m.
  const Polygon stand = PolygonOf(
      "POLYGON((73.2 -66.8,-14 -98.5,-89.3 -14.7,-99.1 4.1,-26.5 93.7,53.6 79.5,73.2 -66.8))");
  EXPECT_FALSE(Buffer(stand, -64.05).IsEmpty());
  // No point in this one is 88 m from the edge, but its ring turns inside out.
  const Polygon roundish = PolygonOf(
      "POLYGON((87.2 -0.2,71.7 -54.5,22.1 -86.4,-31.1 -86.3,-75.6 -41.9,-92.9 7.8,-68.1 59.1,"
      "-10.4 95.6,28.4 83.9,77.7 36,87.2 -0.2))");
  EXPECT_TRUE(Buffer(roundish, -88).IsEmpty());

  std::mt19937 random(1);
  for (int sides = 3; sides <= 16; ++sides) {
    const Polygon regular = Star(sides, 100, random);
    // Distance from the centre to the middle of a side, for six sides about 86.6. Shrinking by 0.1
    // less must leave something, and by 0.01 more nothing.
    const double inradius = 100 * std::cos(std::numbers::pi / sides);
    EXPECT_FALSE(Buffer(regular, -(inradius - 0.1)).IsEmpty()) << sides;
    for (const double excess : {0.01, 0.5, 5.0}) {
      EXPECT_TRUE(Buffer(regular, -(inradius + excess)).IsEmpty()) << sides << " " << excess;
    }
  }
}

TEST(Centroid, WeighsHolesAndNeedsAnArea) {
  // The outer ring weighs 24 at x = 3 and the hole 4 at x = 2, so x is (24 * 3 - 4 * 2) / 20 =
  // 3.2. Both are centred on y = 2.
  const Point center = Centroid(PolygonOf("POLYGON((0 0,0 4,6 4,6 0,0 0),(1 1,3 1,3 3,1 3,1 1))"));
  EXPECT_DOUBLE_EQ(center.x, 3.2);
  EXPECT_DOUBLE_EQ(center.y, 2);
  EXPECT_THAT([] { Centroid(Polygon()); }, FailsWith("empty polygon"));
}

/// Vertices, the middles of edges as near as numbers come, their next neighbours, and a lattice.
std::vector<XY> TestingPositions(const Polygon& polygon) {
  std::vector<XY> positions;
  const Ring& ring = polygon.parts[0].outer;
  // Starts at 1 because each step looks back along an edge, and the closed ring ends on its first
  // vertex.
  for (size_t i = 1; i < ring.size(); ++i) {
    for (const double along : {0.0, 0.3, 0.5}) {
      const XY on{std::lerp(ring[i].x, ring[i - 1].x, along),
                  std::lerp(ring[i].y, ring[i - 1].y, along)};
      // nextafter moves by the smallest step a double allows, which puts the position just beside
      // the edge. The one 7 to the left shares its height with a vertex or edge point, where
      // counting crossings along a level line easily goes wrong.
      positions.insert(positions.end(), {on,
                                         {std::nextafter(on.x, 1e9), on.y},
                                         {on.x, std::nextafter(on.y, 1e9)},
                                         {on.x - 7, on.y}});
    }
  }
  const Envelope extent = EnvelopeOf(polygon);
  // In steps of 1/32 of the extent, 0 and 32 fall on its borders, while -1 and 33 lie just
  // outside.
  for (int column = -1; column <= 33; ++column) {
    for (int row = -1; row <= 33; ++row) {
      positions.push_back(
          {extent.xMin + extent.Width() * column / 32, extent.yMin + extent.Height() * row / 32});
    }
  }
  return positions;
}

TEST(PreparedPolygon, AgreesWithGeosOnAndAroundTheBoundary) {
  std::mt19937 random(1);
  for (const Polygon& polygon :
       {PolygonOf("MULTIPOLYGON(((1 1,1 9,3 9,3 5,5 7,7 5,7 9,7 9,9 9,9 1,5 3,1 1),"
                  "(2 3,4 4,2 4,2 3)),((13 13,13 17,17 17,17 13,13 13)))"),
        PolygonOf("POLYGON((0.1 0.1,0.7 12.3,24.1 24.1,0.1 0.1))"), Star(300, 5, random)}) {
    const PreparedPolygon prepared(polygon);
    const OGRMultiPolygon reference = ToOgr(polygon);
    for (const XY position : TestingPositions(polygon)) {
      const OGRPoint point(position.x, position.y);
      // Intersects also holds on the boundary, as Covers must; Contains would be false there.
      ASSERT_EQ(prepared.Covers(position), reference.Intersects(&point) != 0)
          << point.exportToWkt();
    }
    EXPECT_FALSE(prepared.Covers({std::nan(""), 5}));
  }
  EXPECT_FALSE(PreparedPolygon(Polygon()).Covers({0, 0}));
}

TEST(PolygonIndex, FindsTheFirstOfThoseThatCover) {
  // The empty polygon takes index 0 and covers nothing. The squares follow from x = 99 down to 0,
  // so the one starting at x has index 100 - x, and the triangle comes last at 101.
  std::vector<Polygon> stands = {Polygon()};
  for (double x = 99; x >= 0; --x) {
    stands.push_back({{{{{x, 0}, {x, 1}, {x + 1, 1}, {x + 1, 0}, {x, 0}}}}});
  }
  stands.push_back(PolygonOf("POLYGON((0 0,0 100,100 0,0 0))"));
  const PolygonIndex index(stands);
  for (size_t x = 0; x < 100; ++x) {
    // At x = 50 the position lies on the edge shared by the squares 50 and 51 and inside the
    // triangle 101; the lowest index wins.
    EXPECT_EQ(index.FirstCovering({static_cast<double>(x), 0.5}), 100 - x);
  }
  // On the long side of the triangle, where x + y = 100, and in the next line just beyond it.
  EXPECT_EQ(index.FirstCovering({50, 50}), 101);
  EXPECT_EQ(index.FirstCovering({50, 51}), std::nullopt);
  EXPECT_EQ(index.FirstCovering({std::nan(""), 0}), std::nullopt);
  EXPECT_EQ(PolygonIndex({}).FirstCovering({0, 0}), std::nullopt);
}

}  // namespace
}  // namespace vantorel::test
