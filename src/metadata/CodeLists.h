#pragma once

// The code lists of ISO 19115. Only the numbers that the tools use have names; any may be passed.

#include <cstdint>
#include <string>

namespace vantorel {

enum class RoleCode : std::int32_t {
  kCustodian = 2,
  kOriginator = 6,
  kPointOfContact = 7,
  kProcessor = 9,
  kAuthor = 11,
};
enum class MaintenanceFrequencyCode : std::int32_t { kAsNeeded = 9 };
enum class ProgressCode : std::int32_t { kCompleted = 1 };
enum class AddressType : std::int32_t { kPostal = 1, kPhysical = 2, kBoth = 3, kNone = 4 };

// The number in three digits ("009"); empty outside its list.
std::string ReturnRoleCode(RoleCode role);                                       ///< 1 to 15.
std::string ReturnMaintenanceFrequencyCode(MaintenanceFrequencyCode frequency);  ///< 1 to 13.
std::string ReturnProgressCode(ProgressCode progress);                           ///< 1 to 8.

/// "postal", "physical" or "both"; "skip" for any other number.
std::string ReturnAddressTypeString(AddressType type);

}  // namespace vantorel
