/*
 * Unpacks gzip files to a destination path, either before returning or through an archiver object
 * that reports progress and completion; both ways create the destination's parent folder first.
 */
#include "resources/archives/XGzipArchiver.h"
#include "resources/files/XFile.h"

namespace gannet {

void XFile::DeCompress(std::string_view path, std::string_view dest) {
  files::CreateParentFolder(dest);
  GZipFile::DeCompress(std::string(path), std::string(dest), nullptr);
}

std::shared_ptr<XGzipArchiver> XFile::DeCompressAsync(std::string_view path, std::string_view dest,
                                                      Callback<void(int64_t, int64_t)> progressCall,
                                                      Action finish) {
  files::CreateParentFolder(dest);
  const auto archiver = XObject::GetObject<XGzipArchiver>(dest);
  // Both callbacks are in place before the start, so that no early report is lost.
  archiver->mProgressCallback = std::move(progressCall);
  archiver->mFinishCallback = std::move(finish);
  archiver->DeCompressAsync(path, dest);
  return archiver;
}

}  // namespace gannet
