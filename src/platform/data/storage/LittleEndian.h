#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel {

inline std::uint64_t ReadLittleEndian(std::string_view bytes, size_t offset, int size) {
  std::uint64_t number = 0;
  while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes.at(offset + size));
  return number;
}

inline void WriteLittleEndian(std::string& bytes, size_t offset, int size, std::uint64_t number) {
  for (int i = 0; i < size; ++i) bytes.at(offset + i) = static_cast<char>(number >> 8 * i);
}

}  // namespace vantorel
