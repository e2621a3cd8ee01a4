/*
 * Rethrows the exception being handled and sorts it by type into an Error, where the first
 * matching handler wins, so std::exception comes after its subclasses.
 */
#include "platform/os/Error.h"

#include <filesystem>
#include <optional>

namespace vantorel {

Error CurrentError() {
  try {
    // With no exception being handled, this ends the program through std::terminate.
    throw;
  } catch (const Error& error) {
    return error;
  } catch (const std::filesystem::filesystem_error& error) {
    return {ErrorNumber::kFileAccess, error.what()};
  } catch (const std::out_of_range& error) {
    return {ErrorNumber::kOutOfRange, error.what()};
  } catch (const std::bad_optional_access&) {
    return {ErrorNumber::kObjectMissing, "A required value is missing."};
  } catch (const std::exception& error) {
    return {ErrorNumber::kInternal, error.what()};
  } catch (...) {
    return {ErrorNumber::kInternal, "Unknown error."};
  }
}

}  // namespace vantorel
