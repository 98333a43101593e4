/*
 * Writes archives in memory and reads them back, both with the reader and with Python's zipfile
 * module, then damages them to see that the reader notices. The tests share one sample archive and
 * rely on the order and the storage method of its entries.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Exception.h"
#include "platform/io/ZipReader.h"
#include "platform/io/ZipWriter.h"
#include "support/ChildProcess.h"
#include "support/Noise.h"
#include "support/Paths.h"

namespace gannet {
namespace {

// The order fixes the indexes 0 to 2 that the tests read by. The noise comes first and is stored
// uncompressed, so a byte near the start of the archive is a byte of its content.
std::string SampleArchive() {
  ZipWriter writer;
  writer.Add("noise", test::Noise(100000), ZipWriter::Method::Store);
  writer.Add("海/text", std::string(100000, 'x'));
  writer.Add("empty", "");
  return writer.Finish();
}

TEST(Zip, WrittenArchivesReadBackHereAndElsewhere) {
  const test::TempFolder folder;
  const std::string path = folder.Write("a.zip", SampleArchive());
  test::RunCommand({"/usr/bin/python3", "-m", "zipfile", "-e", path, folder / "out"});

  const ZipReader reader = ZipReader::FromFile(path);
  reader.Verify();
  EXPECT_EQ(reader.ReadEntry(0), test::Noise(100000));
  EXPECT_EQ(reader.ReadEntry(reader.Find("海/text")->index), std::string(100000, 'x'));
  EXPECT_EQ(reader.ReadEntry(2), "");
  // Names are matched with their case, and a missing one gives null.
  EXPECT_EQ(reader.Find("Noise"), nullptr);
  EXPECT_TRUE(ZipReader::FromBytes(ZipWriter().Finish()).Entries().empty());
}

TEST(Zip, BytesDoNotDependOnTheClockOrTimeZone) {
  // In this notation the sign is reversed: the first zone is nine hours ahead of UTC and the
  // second seven behind, so a local time in the archive would differ.
  setenv("TZ", "EAST-9", 1);
  const std::string east = SampleArchive();
  setenv("TZ", "WEST+7", 1);
  EXPECT_TRUE(east == SampleArchive());
}

TEST(Zip, DamageIsNoticed) {
  std::string bytes = SampleArchive();
  // An end record without a comment takes 22 bytes, so cutting 30 removes it whole.
  EXPECT_THROW(ZipReader::FromBytes(bytes.substr(0, bytes.size() - 30)), IOException);
  EXPECT_THROW(ZipReader::FromBytes(""), IOException);

  // Falls within the stored noise. The structure stays intact and the archive opens, so the damage
  // shows only once the content is checked.
  bytes[5000] ^= 1;
  const ZipReader reader = ZipReader::FromBytes(bytes);
  EXPECT_THROW(reader.Verify(), IOException);
  EXPECT_THROW(reader.ReadEntry(0), IOException);
}

TEST(Zip, AnEntryLargerThanStatedIsCutOff) {
  ZipWriter writer;
  writer.Add("bomb", std::string(1000000, '\0'));
  std::string bytes = writer.Finish();
  constexpr size_t UNPACKED_SIZE_FIELD = 24;
  // Finds the entry's header in the central directory and sets its unpacked size to 16 instead of
  // 1000000. The length of 4 is given because the text would otherwise end at its first zero byte.
  bytes.replace(bytes.rfind("PK\1\2") + UNPACKED_SIZE_FIELD, 4, std::string("\x10\0\0\0", 4));
  EXPECT_THROW(ZipReader::FromBytes(bytes).ReadEntry(0), IOException);
}

}  // namespace
}  // namespace gannet
