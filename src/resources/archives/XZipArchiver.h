#pragma once

#include "core/objects/XObject.h"

namespace gannet {

// The entry points for whole-archive zip jobs. Scripts call them, but they start no job, so no
// callback ever comes; XZipFileArchiver is what unpacks a zip.
class XZipArchiver : public XObject {
public:
  using ProgressCallback = Callback<void(int64_t curSize, int64_t totalSize)>;
  using FinishCallback = Action;

  virtual void Compress(std::string_view /*inPath*/, std::string_view /*outPath*/) {}
  virtual void CompressAsync(std::string_view /*inPath*/, std::string_view /*outPath*/) {}
  virtual void DeCompress(std::string_view /*inPath*/, std::string_view /*outPath*/) {}
  virtual void DeCompressAsync(std::string_view /*inPath*/, std::string_view /*outPath*/) {}

  ProgressCallback mProgressCallback;
  FinishCallback mFinishCallback;
  FinishCallback mFailCallback;
};

}  // namespace gannet
