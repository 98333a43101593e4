/*
 * Reads, appends to and replaces files through POSIX descriptors. Reader and writer share an
 * opener that accepts only regular files and reports the size. The replacer writes to a draft in
 * the target's directory, and its commit renames the draft over the target, so that path leads to
 * either the old file or the new one.
 */
#include "platform/io/FileStreams.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/base/Exception.h"

namespace gannet {
namespace {

[[noreturn]] void ThrowSystemError(std::string_view action, const std::string& path) {
  // Takes the cause from errno, so it must be called straight after the failing call, before
  // another one can change it.
  const std::string cause = std::generic_category().message(errno);
  throw IOException("cannot {} \"{}\": {}", action, path, cause);
}

int OpenRegularFile(const std::string& path, int flags, std::int64_t& size) {
  // Without O_NONBLOCK, opening a pipe would wait for its other end.
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) {
    ThrowSystemError("open", path);
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    throw IOException("cannot open \"{}\": not a file", path);
  }
  size = status.st_size;
  return descriptor;
}

// The numbers start again at each launch, so a draft left by a killed process is soon overwritten.
std::string DraftPathBeside(const std::string& target) {
  static std::atomic<unsigned> sDrafts;
  // Keeps the directory only: "a/b.txt" gives "a/.draft0~". Without a slash, npos + 1 wraps to 0
  // and the draft goes to the working directory.
  return fmt::format("{}.draft{}~", target.substr(0, target.rfind('/') + 1), sDrafts++);
}

}  // namespace

FileReader::FileReader(std::string path) : mPath(std::move(path)) {
  mDescriptor = OpenRegularFile(mPath, O_RDONLY, mSize);
}

FileReader::~FileReader() {
  close(mDescriptor);
}

std::size_t FileReader::Read(std::span<char> buffer) {
  const ssize_t count = TEMP_FAILURE_RETRY(read(mDescriptor, buffer.data(), buffer.size()));
  if (count < 0) {
    ThrowSystemError("read", mPath);
  }
  mPosition += count;
  return static_cast<std::size_t>(count);
}

FileWriter::FileWriter(std::string path) : mPath(std::move(path)) {
  mDescriptor = OpenRegularFile(mPath, O_WRONLY | O_CREAT | O_APPEND, mSize);
}

FileWriter::~FileWriter() {
  if (mDescriptor >= 0) {
    close(mDescriptor);
  }
}

void FileWriter::Write(std::string_view bytes) {
  // The system may take only part of the bytes, so the loop goes on with the rest. The size grows
  // with each part and stays right if a later one fails.
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(mDescriptor, bytes.data(), bytes.size()));
    if (count < 0) {
      ThrowSystemError("write", mPath);
    }
    mSize += count;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

void FileWriter::Truncate() {
  if (mSize > 0 && ftruncate(mDescriptor, 0) != 0) {
    ThrowSystemError("empty", mPath);
  }
  // No seek is needed, as O_APPEND puts the next write at the new end.
  mSize = 0;
}

void FileWriter::Close() {
  // The descriptor is given up even when closing fails. Closing the same number again could hit a
  // file that was opened since.
  if (mDescriptor >= 0 && close(std::exchange(mDescriptor, -1)) != 0) {
    ThrowSystemError("write", mPath);
  }
}

FileReplacer::FileReplacer(std::string target)
    : mTarget(std::move(target)), mDraft(DraftPathBeside(mTarget)) {
  // The opener keeps existing content, so a leftover draft of the same name must be emptied first.
  mDraft.Truncate();
}

FileReplacer::~FileReplacer() {
  if (!mCommitted) {
    unlink(mDraft.Path().c_str());
  }
}

void FileReplacer::Commit() {
  // Closed before the rename, so that a late write error throws while the old file is still in
  // place.
  mDraft.Close();
  if (std::rename(mDraft.Path().c_str(), mTarget.c_str()) != 0) {
    ThrowSystemError("replace", mTarget);
  }
  mCommitted = true;
}

}  // namespace gannet
