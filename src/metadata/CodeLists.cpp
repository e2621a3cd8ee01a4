/*
 * Turns code numbers into the texts that metadata stores, as padded numbers or as words.
 */
#include "metadata/CodeLists.h"

#include "platform/os/Numbers.h"

namespace vantorel {
namespace {

// Takes any of the enumerations and checks the number, not whether it has a name: role 5 has no
// enumerator but gives "005", while role 16 gives an empty string.
std::string CodeText(auto code, int last) {
  const int number = static_cast<int>(code);
  return number >= 1 && number <= last ? PaddedText(number, 3) : std::string();
}

}  // namespace

std::string ReturnRoleCode(RoleCode role) { return CodeText(role, 15); }

std::string ReturnMaintenanceFrequencyCode(MaintenanceFrequencyCode frequency) {
  return CodeText(frequency, 13);
}

std::string ReturnProgressCode(ProgressCode progress) { return CodeText(progress, 8); }

std::string ReturnAddressTypeString(AddressType type) {
  switch (type) {
    case AddressType::kPostal: return "postal";
    case AddressType::kPhysical: return "physical";
    case AddressType::kBoth: return "both";
    default: return "skip";
  }
}

}  // namespace vantorel
