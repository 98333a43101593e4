#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Digests, the cipher and Base64. Byte arrays are strings. Safe on any thread; failures throw.
namespace gannet {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string Md5HexOfFile(const std::string& path);

// AES in ECB mode with PKCS7 padding. The key has 16, 24 or 32 bytes.
std::string AesEcbEncrypt(std::string_view bytes, std::string_view key);

// Bytes fit for a key.
std::string SecureRandomBytes(std::size_t count);

// RFC 4648, padded, on one line.
std::string Base64Encode(std::string_view bytes);

}  // namespace gannet
