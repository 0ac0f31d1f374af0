#pragma once
// Base64 (RFC 4648, standard alphabet, with padding) for binary attributes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qxdom/byte_buffer.h"

namespace qxdom {

// Appends the Base64 form of `size` bytes at `data` to `out`.
void AppendBase64(std::string& out, const std::uint8_t* data, std::size_t size);
// Characters of the Base64 form of `size` bytes.
constexpr std::size_t Base64Length(std::size_t size) {
    return (size + 2) / 3 * 4;
}
// Writes the Base64 form of `size` bytes at `data` to `out` (room for Base64Length(size)).
void EncodeBase64(const std::uint8_t* data, std::size_t size, char* out);
// Strict decoding: the length must be a multiple of four, only the alphabet is
// allowed and "=" only as the final one or two characters. nullopt otherwise.
std::optional<ByteBuffer> DecodeBase64(std::string_view text);

}  // namespace qxdom
