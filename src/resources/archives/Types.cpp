/*
 * Enters the gzip and zip archivers in a type registry, so that their methods and callbacks can be
 * reached by the names given here. One helper covers the gzip archiver and the unpacking functions
 * of XFile, the other the zip archivers along with the file and stream objects they hand out. The
 * helpers share nothing but the registry, which holds the result.
 */
#include "resources/archives/Types.h"

#include "core/threads/XThreadData.h"
#include "platform/types/TypeRegistry.h"
#include "resources/archives/XGzipArchiver.h"
#include "resources/archives/XZipArchiver.h"
#include "resources/archives/XZipFileArchiver.h"
#include "resources/files/XFile.h"

namespace gannet {
namespace {

void DescribeGzip(TypeRegistry& types) {
  types.Class<XGzipArchiver, XObject>("Gannet.XGzipArchiver")
      .New<>()
      .Method("UnGzipAsync", &XGzipArchiver::UnGzipAsync)
      .Method("DeCompressAsync", &XGzipArchiver::DeCompressAsync)
      .Field("mProgressCallback", &XGzipArchiver::mProgressCallback, Lua)
      .Field("mFinishCallback", &XGzipArchiver::mFinishCallback, Lua)
      .Field("mFailCallback", &XGzipArchiver::mFailCallback, Lua)
      .Field("mFileFinishCallback", &XGzipArchiver::mFileFinishCallback, Lua);
  types.Statics("Gannet.XFile")
      .Static("DeCompress", &XFile::DeCompress)
      .Static("DeCompressAsync", &XFile::DeCompressAsync);
}

void DescribeZip(TypeRegistry& types) {
  types.Class<XZipArchiver, XObject>("Gannet.XZipArchiver")
      .New<>()
      .Method("Compress", &XZipArchiver::Compress)
      .Method("CompressAsync", &XZipArchiver::CompressAsync)
      .Method("DeCompress", &XZipArchiver::DeCompress)
      .Method("DeCompressAsync", &XZipArchiver::DeCompressAsync)
      .Field("mProgressCallback", &XZipArchiver::mProgressCallback, Lua)
      .Field("mFinishCallback", &XZipArchiver::mFinishCallback, Lua)
      .Field("mFailCallback", &XZipArchiver::mFailCallback, Lua);

  using Archiver = XZipFileArchiver;
  // An instance made by name starts without an archive. Init has to come before the copies, since
  // a copy with no open archive throws on its worker.
  types.Class<Archiver, XObject>("Gannet.XZipFileArchiver")
      .New<>()
      .Method("Init", &Archiver::Init)
      .Method("Release", &Archiver::Release)
      .Method("FindFile", &Archiver::FindFile)
      .Method("GetFileList", &Archiver::GetFileList)
      .Method("AsyncCopyTo", &Archiver::AsyncCopyTo)
      .Method("AsyncCopyFileTo", &Archiver::AsyncCopyFileTo)
      .Field("totalFileSize", &Archiver::totalFileSize, Lua)
      .Field("mProgressCallback", &Archiver::mProgressCallback, Lua)
      .Field("mFinishCallback", &Archiver::mFinishCallback, Lua)
      .Field("mFileFinishCallback", &Archiver::mFileFinishCallback, Lua);

  using File = Archiver::XZipFile;
  // There is no New here or for EntryStream: these objects come from FindFile and GetStream. The
  // properties have getters alone, so they are read-only. "offset" is the entry's index in the
  // archive, not a byte position.
  types.Class<File, Bindable>("Gannet.XZipFileArchiver.XZipFile")
      .Method("GetStream", &File::GetStream)
      .Property("name", [](File& self) { return self.name; })
      .Property("size", [](File& self) { return self.size; })
      .Property("offset", [](File& self) { return self.offset; });
  // Read takes a byte count and returns fewer bytes at the end of the entry, then an empty string
  // once nothing is left.
  types.Class<Archiver::EntryStream, Bindable>("Gannet.XZipFileArchiver.EntryStream")
      .Method("Read", &Archiver::EntryStream::Read)
      .Method("Close", &Archiver::EntryStream::Close);
}

}  // namespace

void RegisterArchiveTypes(TypeRegistry& types) {
  DescribeGzip(types);
  DescribeZip(types);
}

}  // namespace gannet
