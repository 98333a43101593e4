#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gannet {

// Byte-order conversions, digests and the cipher. Pure, and safe on any thread.
class XUtility {
public:
  // `asc` selects big-endian. A float is an int of hundredths, cut toward zero; one that does not
  // fit gives the nearest int, and NaN gives 0.
  static std::string GetBytes(float value, bool asc);
  static std::string GetBytes(int16_t value, bool asc);
  static std::string GetBytes(int32_t value, bool asc);
  static std::string GetBytes(int64_t value, bool asc);

  // These read the start of the buffer, and raise when it is too short.
  static int16_t GetShort(std::string_view buffer, bool asc);
  static int32_t GetInt(std::string_view buffer, bool asc);
  static int64_t GetLong(std::string_view buffer, bool asc);
  static float GetFloat(std::string_view buffer, bool asc);

  // 32 lower-case hexadecimal digits.
  static std::string MD5Encrypt(std::string_view strText);
  static std::string GetMD5HashFromFile(const std::string& fileName);

  // Base64 of AES in ECB mode with PKCS7 padding. Without a key it uses a random one and drops it.
  static std::string Encrypt_128_ECB(std::string_view toEncrypt, std::string_view key);
  static std::string Encrypt_128_ECB(std::string_view toEncrypt);
};

}  // namespace gannet
