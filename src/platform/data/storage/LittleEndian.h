/*
 * Reads and writes numbers of up to eight bytes, least significant byte first, and decodes UTF-16
 * text on top of that. Bytes are reached through at(), so an offset past the end throws
 * std::out_of_range.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/Text.h"

namespace vantorel {

inline std::uint64_t ReadLittleEndian(std::string_view bytes, size_t offset, int size) {
  // It goes from the last byte to the first: 34 12 gives 0x12, then 0x1234. The cast to unsigned
  // keeps a byte above 0x7F from turning negative.
  std::uint64_t number = 0;
  while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes.at(offset + size));
  return number;
}

inline void WriteLittleEndian(std::string& bytes, size_t offset, int size, std::uint64_t number) {
  // Bits of the number beyond `size` bytes are dropped.
  for (int i = 0; i < size; ++i) bytes.at(offset + i) = static_cast<char>(number >> 8 * i);
}

/// `units` UTF-16 units as UTF-8; a pair of surrogates joins into one character.
inline std::string ReadUtf16LittleEndian(std::string_view bytes, size_t offset, size_t units) {
  std::u32string characters;
  for (size_t unit = 0; unit < units; ++unit) {
    const auto code = static_cast<char32_t>(ReadLittleEndian(bytes, offset + 2 * unit, 2));
    const bool joins = code >= 0xDC00 && code < 0xE000 && !characters.empty() &&
                       characters.back() >= 0xD800 && characters.back() < 0xDC00;
    if (joins) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its partner
      // stays as a character of its own.
      characters.back() = 0x10000 + ((characters.back() - 0xD800) << 10) + (code - 0xDC00);
    } else {
      characters += code;
    }
  }
  return EncodeUtf8(characters);
}

}  // namespace vantorel
