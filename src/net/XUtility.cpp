#include "net/XUtility.h"

#include "platform/base/ByteOrder.h"
#include "platform/base/Console.h"
#include "platform/base/Exception.h"
#include "platform/base/Scalar.h"
#include "platform/io/Digest.h"

namespace gannet {
namespace {

constexpr float HUNDREDTHS = 100.0f;
constexpr size_t RANDOM_KEY_BYTES = 32;

}  // namespace

std::string XUtility::GetBytes(float value, bool asc) {
  return EncodeInteger(Truncate<int32_t>(value * HUNDREDTHS), asc);
}

std::string XUtility::GetBytes(int16_t value, bool asc) {
  return EncodeInteger(value, asc);
}

std::string XUtility::GetBytes(int32_t value, bool asc) {
  return EncodeInteger(value, asc);
}

std::string XUtility::GetBytes(int64_t value, bool asc) {
  return EncodeInteger(value, asc);
}

int16_t XUtility::GetShort(std::string_view buffer, bool asc) {
  return DecodeInteger<int16_t>(buffer, asc);
}

int32_t XUtility::GetInt(std::string_view buffer, bool asc) {
  return DecodeInteger<int32_t>(buffer, asc);
}

int64_t XUtility::GetLong(std::string_view buffer, bool asc) {
  return DecodeInteger<int64_t>(buffer, asc);
}

float XUtility::GetFloat(std::string_view buffer, bool asc) {
  return static_cast<float>(GetInt(buffer, asc)) / HUNDREDTHS;
}

std::string XUtility::MD5Encrypt(std::string_view strText) {
  return Md5Hex(strText);
}

std::string XUtility::GetMD5HashFromFile(const std::string& fileName) {
  try {
    return Md5HexOfFile(fileName);
  } catch (const std::exception& error) {
    throw IOException("GetMD5HashFromFile() fail,error:{}", error.what());
  }
}

std::string XUtility::Encrypt_128_ECB(std::string_view toEncrypt, std::string_view key) {
  std::string result = Base64Encode(AesEcbEncrypt(toEncrypt, key));
  Console::Log("data = " + result);
  return result;
}

std::string XUtility::Encrypt_128_ECB(std::string_view toEncrypt) {
  return Encrypt_128_ECB(toEncrypt, SecureRandomBytes(RANDOM_KEY_BYTES));
}

}  // namespace gannet
