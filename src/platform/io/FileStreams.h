#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io/InputStream.h"

// Files that are too large to hold in memory. Every failure throws, naming the file.
namespace gannet {

// Reads a regular file; a pipe or device, which might never end, is refused.
class FileReader final : public InputStream {
public:
  explicit FileReader(std::string path);
  ~FileReader() override;

  std::size_t Read(std::span<char> buffer) override;
  std::int64_t Size() const { return mSize; }
  std::int64_t Position() const { return mPosition; }

private:
  std::string mPath;
  int mDescriptor;
  std::int64_t mSize = 0;
  std::int64_t mPosition = 0;
};

// Appends to a file, creating it when missing. Nothing is held back: what `Write` took survives
// the death of the process.
class FileWriter {
public:
  explicit FileWriter(std::string path);
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();

  void Write(std::string_view bytes);
  void Truncate();
  // Unlike the destructor, reports an error that the file system kept for the end.
  void Close();

  const std::string& Path() const { return mPath; }
  std::int64_t Size() const { return mSize; }

private:
  std::string mPath;
  int mDescriptor;
  std::int64_t mSize = 0;
};

// Writes a new version of a file beside it. The old one stays whole until `Commit`; without that
// call the new one is dropped.
class FileReplacer {
public:
  explicit FileReplacer(std::string target);
  ~FileReplacer();

  void Write(std::string_view bytes) { mDraft.Write(bytes); }
  void Commit();

private:
  std::string mTarget;
  FileWriter mDraft;
  bool mCommitted = false;
};

}  // namespace gannet
