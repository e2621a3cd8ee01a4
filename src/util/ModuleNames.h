#pragma once

// The modules of this room as the error log names them.

namespace vantorel {

inline constexpr char kAmlFuncModule[] = "aml_func_mod";
inline constexpr char kGeneralOperationsModule[] = "MyGeneralOperations";
inline constexpr char kGeometricOperationsModule[] = "MyGeometricOperations";
inline constexpr char kQuickSortModule[] = "QuickSort";

}  // namespace vantorel
