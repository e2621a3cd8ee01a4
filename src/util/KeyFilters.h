#pragma once

// Key-press filters that keep a text box numeric while the user types. Each lets the key through
// or sets it to 0, and may edit the box instead: "-" anywhere toggles the leading sign, and a
// decimal separator typed before any digit gains a "0". A text that is selected whole is replaced.

#include "platform/forms/Controls.h"

namespace vantorel {

void CheckNumericReal(int& keyAscii, TextBox& box);
void CheckNumericRealPositive(int& keyAscii, TextBox& box);
void CheckNumericInteger(int& keyAscii, TextBox& box);
void CheckNumericIntegerPositive(int& keyAscii, TextBox& box);

}  // namespace vantorel
