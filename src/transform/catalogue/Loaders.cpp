/*
 * Copies the constant rows into a keyed catalogue, in 43 consecutive slices. Every loader hands
 * its first and last row number to one shared loop, which looks up each number across the three
 * runs of constants and adds the row under its code. The slices meet without gap or overlap and
 * cover rows 1 to 1354, so running all loaders in turn on one empty collection adds the rows in
 * catalogue order.
 */
#include "transform/catalogue/Loaders.h"

#include "transform/Module.h"
#include "transform/catalogue/Rows.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

/// Rows are numbered from 1.
const TransformCatalogRow& RowAt(int number) {
  // Row 1 becomes index 0. A number of 0 would wrap to the largest size_t, lie beyond all three
  // runs and end in the throw below.
  auto index = static_cast<size_t>(number - 1);
  for (const auto run : {RowsAbidjanToFahud(), RowsFatuIvaToNad1983(), RowsNad1983ToZanderij()}) {
    if (index < run.size()) return run[index];
    // Makes the index relative to the next run. If the first run held 500 rows, row 501 would
    // start as index 500, fail the test, drop to 0 here and pick the first row of the second run.
    index -= run.size();
  }
  throw Error(ErrorNumber::kOutOfRange, "The catalogue has no row " + std::to_string(number) + ".");
}

// Both bounds are included. `loader` is the name that an error reports, so it comes from the
// caller.
void Append(TransformColl& rows, std::string_view loader, int first, int last) {
  for (int number = first; number <= last; ++number) {
    // The lookup sits inside the try as well, so a number past the last row is reported with its
    // loader and number, just like a code that is taken.
    try {
      const TransformCatalogRow& row = RowAt(number);
      // The code is the key as text, exactly as the row spells it.
      rows.Add(row.Code, row);
    } catch (...) {
      // `number` counts through the whole catalogue, not from the start of the slice.
      HandleError(false, {loader, kTransformModule, number});
    }
  }
}

}  // namespace

// `__func__` has to be written in each loader, since inside Append it would yield "Append". The
// bounds are row numbers, not codes: inserting a row shifts all later ones, and the bounds must
// then be moved to match.
void ReturnTransformColl_Part_1(TransformColl& rows) { Append(rows, __func__, 1, 16); }
void ReturnTransformColl_Part_2(TransformColl& rows) { Append(rows, __func__, 17, 48); }
void ReturnTransformColl_Part_3(TransformColl& rows) { Append(rows, __func__, 49, 79); }
void ReturnTransformColl_Part_4(TransformColl& rows) { Append(rows, __func__, 80, 117); }
void ReturnTransformColl_Part_5(TransformColl& rows) { Append(rows, __func__, 118, 148); }
void ReturnTransformColl_Part_6(TransformColl& rows) { Append(rows, __func__, 149, 180); }
void ReturnTransformColl_Part_7(TransformColl& rows) { Append(rows, __func__, 181, 209); }
void ReturnTransformColl_Part_8(TransformColl& rows) { Append(rows, __func__, 210, 235); }
void ReturnTransformColl_Part_9(TransformColl& rows) { Append(rows, __func__, 236, 262); }
void ReturnTransformColl_Part_10(TransformColl& rows) { Append(rows, __func__, 263, 298); }
void ReturnTransformColl_Part_11(TransformColl& rows) { Append(rows, __func__, 299, 336); }
void ReturnTransformColl_Part_12(TransformColl& rows) { Append(rows, __func__, 337, 379); }
void ReturnTransformColl_Part_13(TransformColl& rows) { Append(rows, __func__, 380, 414); }
void ReturnTransformColl_Part_14(TransformColl& rows) { Append(rows, __func__, 415, 448); }
void ReturnTransformColl_Part_15(TransformColl& rows) { Append(rows, __func__, 449, 484); }
void ReturnTransformColl_Part_16(TransformColl& rows) { Append(rows, __func__, 485, 528); }
void ReturnTransformColl_Part_17(TransformColl& rows) { Append(rows, __func__, 529, 550); }
void ReturnTransformColl_Part_18(TransformColl& rows) { Append(rows, __func__, 551, 575); }
void ReturnTransformColl_Part_19(TransformColl& rows) { Append(rows, __func__, 576, 598); }
void ReturnTransformColl_Part_20(TransformColl& rows) { Append(rows, __func__, 599, 632); }
void ReturnTransformColl_Part_21(TransformColl& rows) { Append(rows, __func__, 633, 665); }
// A slice may span two runs of constants, because the run is found anew for every number.
void ReturnTransformColl_Part_22(TransformColl& rows) { Append(rows, __func__, 666, 692); }
void ReturnTransformColl_Part_23(TransformColl& rows) { Append(rows, __func__, 693, 717); }
void ReturnTransformColl_Part_24(TransformColl& rows) { Append(rows, __func__, 718, 748); }
void ReturnTransformColl_Part_25(TransformColl& rows) { Append(rows, __func__, 749, 786); }
void ReturnTransformColl_Part_26(TransformColl& rows) { Append(rows, __func__, 787, 832); }
void ReturnTransformColl_Part_27(TransformColl& rows) { Append(rows, __func__, 833, 868); }
void ReturnTransformColl_Part_28(TransformColl& rows) { Append(rows, __func__, 869, 898); }
void ReturnTransformColl_Part_29(TransformColl& rows) { Append(rows, __func__, 899, 916); }
void ReturnTransformColl_Part_30(TransformColl& rows) { Append(rows, __func__, 917, 951); }
void ReturnTransformColl_Part_31(TransformColl& rows) { Append(rows, __func__, 952, 986); }
void ReturnTransformColl_Part_32(TransformColl& rows) { Append(rows, __func__, 987, 1019); }
void ReturnTransformColl_Part_33(TransformColl& rows) { Append(rows, __func__, 1020, 1048); }
void ReturnTransformColl_Part_34(TransformColl& rows) { Append(rows, __func__, 1049, 1080); }
void ReturnTransformColl_Part_35(TransformColl& rows) { Append(rows, __func__, 1081, 1108); }
void ReturnTransformColl_Part_36(TransformColl& rows) { Append(rows, __func__, 1109, 1142); }
void ReturnTransformColl_Part_37(TransformColl& rows) { Append(rows, __func__, 1143, 1170); }
void ReturnTransformColl_Part_38(TransformColl& rows) { Append(rows, __func__, 1171, 1198); }
void ReturnTransformColl_Part_39(TransformColl& rows) { Append(rows, __func__, 1199, 1225); }
void ReturnTransformColl_Part_40(TransformColl& rows) { Append(rows, __func__, 1226, 1264); }
void ReturnTransformColl_Part_41(TransformColl& rows) { Append(rows, __func__, 1265, 1308); }
void ReturnTransformColl_Part_42(TransformColl& rows) { Append(rows, __func__, 1309, 1348); }
// The last slice holds six rows. Its upper bound must equal the total of the three runs: a lower
// one leaves rows out, a higher one makes RowAt throw.
void ReturnTransformColl_Part_43(TransformColl& rows) { Append(rows, __func__, 1349, 1354); }

}  // namespace vantorel
