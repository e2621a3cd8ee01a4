/*
 * Builds the two lookup collections of the catalogue, rows by code and codes by name. The second
 * is derived from the first, so both cover the same rows. Nothing is kept between calls: each call
 * runs all loaders again.
 */
#include "transform/Module.h"
#include "transform/TransformFunctions.h"
#include "transform/catalogue/Loaders.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

// The order here is the order of the rows in the catalogue, so entries must stay in numeric
// sequence.
constexpr void (*kLoaders[])(TransformColl&) = {
    ReturnTransformColl_Part_1,  ReturnTransformColl_Part_2,  ReturnTransformColl_Part_3,
    ReturnTransformColl_Part_4,  ReturnTransformColl_Part_5,  ReturnTransformColl_Part_6,
    ReturnTransformColl_Part_7,  ReturnTransformColl_Part_8,  ReturnTransformColl_Part_9,
    ReturnTransformColl_Part_10, ReturnTransformColl_Part_11, ReturnTransformColl_Part_12,
    ReturnTransformColl_Part_13, ReturnTransformColl_Part_14, ReturnTransformColl_Part_15,
    ReturnTransformColl_Part_16, ReturnTransformColl_Part_17, ReturnTransformColl_Part_18,
    ReturnTransformColl_Part_19, ReturnTransformColl_Part_20, ReturnTransformColl_Part_21,
    ReturnTransformColl_Part_22, ReturnTransformColl_Part_23, ReturnTransformColl_Part_24,
    ReturnTransformColl_Part_25, ReturnTransformColl_Part_26, ReturnTransformColl_Part_27,
    ReturnTransformColl_Part_28, ReturnTransformColl_Part_29, ReturnTransformColl_Part_30,
    ReturnTransformColl_Part_31, ReturnTransformColl_Part_32, ReturnTransformColl_Part_33,
    ReturnTransformColl_Part_34, ReturnTransformColl_Part_35, ReturnTransformColl_Part_36,
    ReturnTransformColl_Part_37, ReturnTransformColl_Part_38, ReturnTransformColl_Part_39,
    ReturnTransformColl_Part_40, ReturnTransformColl_Part_41, ReturnTransformColl_Part_42,
    ReturnTransformColl_Part_43};

}  // namespace

TransformColl ReturnTransformColl() {
  return Trap(kTransformModule, "ReturnTransformColl", [] {
    TransformColl catalogue;
    // All loaders fill the same collection, so codes must be unique across the whole catalogue,
    // not just within one loader.
    for (const auto load : kLoaders) load(catalogue);
    return catalogue;
  });
}

TransformColl2 ReturnTransformColl2() {
  return Trap(kTransformModule, "ReturnTransformColl2", [] {
    TransformColl2 codesByName;
    // The temporary catalogue lives until the loop ends.
    for (const TransformCatalogRow& row : ReturnTransformColl()) {
      // Names serve as keys here and so must be unique too. std::stoi takes no string_view, hence
      // the copy into a string, and it throws on text that does not begin with a number.
      codesByName.Add(row.Name, std::stoi(std::string(row.Code)));
    }
    return codesByName;
  });
}

}  // namespace vantorel
