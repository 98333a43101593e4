/*
 * Compares the digest, cipher and encoding helpers with fixed known answers, so that a changed
 * result shows as a different string. The hash is checked for text in memory and for files, and
 * unreadable input and wrong keys must throw.
 */
#include "platform/io/Digest.h"

#include <gtest/gtest.h>

#include "platform/base/Exception.h"
#include "platform/base/Text.h"
#include "support/Paths.h"

namespace gannet {
namespace {

TEST(Digest, Md5MatchesPublishedValues) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");

  const test::TempFolder folder;
  EXPECT_EQ(Md5HexOfFile(folder.Write("million", std::string(1000000, 'a'))),
            "7707d6ae4e027c70eea2a935c2296f21");
  EXPECT_THROW(Md5HexOfFile(folder / "missing"), IOException);
  // This device has no end, so hashing has to refuse it instead of reading on for ever.
  EXPECT_THROW(Md5HexOfFile("/dev/zero"), IOException);
}

TEST(Digest, AesMatchesPublishedValuesForEveryKeySize) {
  std::string block;
  std::string key;
  for (int i = 0; i < 16; ++i) {
    block += static_cast<char>(i * 0x11);
  }
  // The block is 00 11 22 up to ff and the key 00 01 02 up to 1f; the shorter keys are its first
  // 16 and 24 bytes.
  for (char i = 0; i < 32; ++i) {
    key += i;
  }
  for (const auto& [size, expected] : {std::pair{16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                                       {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                       {32, "8ea2b7ca516745bfeafc49904b496089"}}) {
    const std::string sealed = AesEcbEncrypt(block, key.substr(0, size));
    // A full block of 16 bytes still gets padding, which fills a second block. The published value
    // covers a single block, hence the comparison of the first half.
    EXPECT_EQ(sealed.size(), 32u);
    EXPECT_EQ(ToHex(sealed.substr(0, 16)), expected);
  }
  EXPECT_THROW(AesEcbEncrypt(block, "short"), ArgumentException);
}

TEST(Digest, Base64IsPaddedAndOnOneLine) {
  EXPECT_EQ(Base64Encode(""), "");
  EXPECT_EQ(Base64Encode("f"), "Zg==");
  EXPECT_EQ(Base64Encode("fooba"), "Zm9vYmE=");
  // 300 bytes of ones are 2400 bits, or 400 groups of six, and each group of 63 is a slash. A line
  // break or padding would change the length.
  EXPECT_EQ(Base64Encode(std::string(300, '\xff')), std::string(400, '/'));
}

}  // namespace
}  // namespace gannet
