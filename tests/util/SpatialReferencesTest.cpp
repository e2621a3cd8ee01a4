/*
 * Checks that comparing spatial references tells a different system apart from the same system at
 * a different precision, including null references and ones without a domain.
 */
#include "util/SpatialReferences.h"

#include <gmock/gmock.h>

namespace vantorel {
namespace {

using testing::FieldsAre;

TEST(SpatialReferencesTest, EqualMeansTheSameSystemAtTheSamePrecision) {
  const SpatialReferencePtr wgs84 = CreateSpatialReferenceWGS84();
  const SpatialReferencePtr bare = SpatialReference::FromCode(4326);
  const SpatialReferencePtr coarse = bare->WithDomain({-180, -90, 180, 90, 0.01});

  EXPECT_THAT(CompareSpatialReferences(nullptr, nullptr), FieldsAre(true, false, false));
  EXPECT_THAT(CompareSpatialReferences(wgs84, nullptr), FieldsAre(false, false, false));
  // The bare reference has no domain, yet it counts as equal in every respect to one that has.
  EXPECT_THAT(CompareSpatialReferences(wgs84, bare), FieldsAre(true, true, true));
  // Same system but a coarser domain: only the middle flag, for the system, remains true.
  EXPECT_THAT(CompareSpatialReferences(wgs84, coarse), FieldsAre(false, true, false));
  EXPECT_THAT(CompareSpatialReferences(wgs84, SpatialReference::FromCode(4269)),
              FieldsAre(false, false, false));

  EXPECT_TRUE(SpatialReferenceHasDomain(wgs84));
  EXPECT_FALSE(SpatialReferenceHasDomain(bare) || SpatialReferenceHasDomain(nullptr));
}

}  // namespace
}  // namespace vantorel
