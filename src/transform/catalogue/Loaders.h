/*
 * Declares the 43 loaders that together fill one catalogue. They share no state but the collection
 * passed in, so a code added by an earlier loader also counts as taken for a later one. They are
 * meant to run in numeric order on a collection that starts empty, as that order gives the rows
 * their place in the catalogue.
 */
#pragma once

// Each loader appends its run of rows to the catalogue. At a code that is taken it stops, keeps
// what it has added, and throws a nested error whose line is that row's place in the catalogue.

#include "transform/catalogue/TransformCatalogRow.h"

namespace vantorel {

// Adds rows 1 to 16. A second call on the same collection fails at row 1, whose code is taken by
// then.
void ReturnTransformColl_Part_1(TransformColl& rows);
void ReturnTransformColl_Part_2(TransformColl& rows);
void ReturnTransformColl_Part_3(TransformColl& rows);
void ReturnTransformColl_Part_4(TransformColl& rows);
void ReturnTransformColl_Part_5(TransformColl& rows);
void ReturnTransformColl_Part_6(TransformColl& rows);
void ReturnTransformColl_Part_7(TransformColl& rows);
void ReturnTransformColl_Part_8(TransformColl& rows);
void ReturnTransformColl_Part_9(TransformColl& rows);
void ReturnTransformColl_Part_10(TransformColl& rows);
void ReturnTransformColl_Part_11(TransformColl& rows);
void ReturnTransformColl_Part_12(TransformColl& rows);
void ReturnTransformColl_Part_13(TransformColl& rows);
void ReturnTransformColl_Part_14(TransformColl& rows);
void ReturnTransformColl_Part_15(TransformColl& rows);
void ReturnTransformColl_Part_16(TransformColl& rows);
void ReturnTransformColl_Part_17(TransformColl& rows);
void ReturnTransformColl_Part_18(TransformColl& rows);
void ReturnTransformColl_Part_19(TransformColl& rows);
void ReturnTransformColl_Part_20(TransformColl& rows);
void ReturnTransformColl_Part_21(TransformColl& rows);
void ReturnTransformColl_Part_22(TransformColl& rows);
void ReturnTransformColl_Part_23(TransformColl& rows);
void ReturnTransformColl_Part_24(TransformColl& rows);
void ReturnTransformColl_Part_25(TransformColl& rows);
void ReturnTransformColl_Part_26(TransformColl& rows);
void ReturnTransformColl_Part_27(TransformColl& rows);
void ReturnTransformColl_Part_28(TransformColl& rows);
void ReturnTransformColl_Part_29(TransformColl& rows);
void ReturnTransformColl_Part_30(TransformColl& rows);
void ReturnTransformColl_Part_31(TransformColl& rows);
void ReturnTransformColl_Part_32(TransformColl& rows);
void ReturnTransformColl_Part_33(TransformColl& rows);
void ReturnTransformColl_Part_34(TransformColl& rows);
void ReturnTransformColl_Part_35(TransformColl& rows);
void ReturnTransformColl_Part_36(TransformColl& rows);
void ReturnTransformColl_Part_37(TransformColl& rows);
void ReturnTransformColl_Part_38(TransformColl& rows);
void ReturnTransformColl_Part_39(TransformColl& rows);
void ReturnTransformColl_Part_40(TransformColl& rows);
void ReturnTransformColl_Part_41(TransformColl& rows);
void ReturnTransformColl_Part_42(TransformColl& rows);
// Ends the catalogue with rows 1349 to 1354. A further loader would also need an entry in
// `kLoaders`, which is what gets it called.
void ReturnTransformColl_Part_43(TransformColl& rows);

}  // namespace vantorel
