/*
 * Wraps OpenSSL's digests, cipher, random bytes and Base64, with strings as byte arrays. Failures
 * become exceptions through one check, and the contexts sit in unique pointers so that a throw
 * frees them too. Lengths that the library takes as an int pass a range check first.
 */
#include "platform/io/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/base/Text.h"
#include "platform/io/FileStreams.h"

namespace gannet {
namespace {

constexpr std::size_t AES_BLOCK_SIZE = 16;

void Check(bool succeeded) {
  if (!succeeded) {
    throw InvalidOperationException("the cryptography library failed");
  }
}

// The library counts in ints, and its output is up to a third longer than its input.
int LengthOf(std::string_view bytes) {
  // Half of INT_MAX leaves room for the growth: 1073741823 bytes make 1431655764 characters of
  // Base64, which an int still holds.
  if (bytes.size() > INT_MAX / 2) {
    throw ArgumentException("the data is too long");
  }
  return static_cast<int>(bytes.size());
}

const unsigned char* Input(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

// A digest built up piece by piece. Hex finishes the context, so it is called once, after the last
// Add.
class Md5 {
public:
  Md5() { Check(mContext && EVP_DigestInit_ex(mContext.get(), EVP_md5(), nullptr) == 1); }

  void Add(std::string_view bytes) {
    Check(EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size()) == 1);
  }

  std::string Hex() {
    std::string digest(16, '\0');
    Check(EVP_DigestFinal_ex(mContext.get(), Output(digest), nullptr) == 1);
    return ToHex(digest);
  }

private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> mContext{EVP_MD_CTX_new(),
                                                                   EVP_MD_CTX_free};
};

// The key's length chooses the variant, as 24 bytes choose AES-192. The library gets the key as a
// bare pointer and reads as many bytes as the cipher needs, so another length has to throw before
// that call.
const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_ecb();
    case 24:
      return EVP_aes_192_ecb();
    case 32:
      return EVP_aes_256_ecb();
    default:
      throw ArgumentException("an AES key has 16, 24 or 32 bytes, not {}", key.size());
  }
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  Md5 md5;
  md5.Add(bytes);
  return md5.Hex();
}

std::string Md5HexOfFile(const std::string& path) {
  FileReader file(path);
  // Reads 64 KiB at a time, so memory use does not grow with the file.
  std::vector<char> buffer(65536);
  Md5 md5;
  while (const std::size_t count = file.Read(buffer)) {
    md5.Add({buffer.data(), count});
  }
  return md5.Hex();
}

std::string AesEcbEncrypt(std::string_view bytes, std::string_view key) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Check(context &&
        EVP_EncryptInit_ex(context.get(), CipherFor(key), nullptr, Input(key), nullptr) == 1);
  const int length = LengthOf(bytes);
  // Padding adds 1 to 16 bytes, so one extra block is enough: 16 and 20 bytes of input both become
  // 32.
  std::string result(bytes.size() + AES_BLOCK_SIZE, '\0');
  int body = 0;
  int tail = 0;
  Check(EVP_EncryptUpdate(context.get(), Output(result), &body, Input(bytes), length) == 1);
  // Writes the padded last block behind what the update produced. For 20 bytes, body is 16 and
  // tail is 16.
  Check(EVP_EncryptFinal_ex(context.get(), Output(result) + body, &tail) == 1);
  result.resize(static_cast<std::size_t>(body + tail));
  return result;
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Output(bytes), LengthOf(bytes)) == 1);
  return bytes;
}

std::string Base64Encode(std::string_view bytes) {
  const int length = LengthOf(bytes);
  // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
  // zero that EVP_EncodeBlock adds falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Output(text), Input(bytes), length);
  return text;
}

}  // namespace gannet
