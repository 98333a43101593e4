/*
 * Enters the path, file and folder helpers in the type registry under their "Gannet" names, and
 * the search option under "Engine". A call to `RegisterFileTypes` does it all; the entries point
 * straight at the static members, with no wrappers between.
 */
#include "resources/files/Types.h"

#include "platform/types/TypeRegistry.h"
#include "resources/files/XDirectory.h"
#include "resources/files/XFile.h"
#include "resources/files/XPath.h"

namespace gannet {

void RegisterFileTypes(TypeRegistry& types) {
  types.Statics("Gannet.XPath")
      .StaticField("settingSavePath", &XPath::settingSavePath)
      .StaticField("persistentDataPath", &XPath::persistentDataPath)
      .StaticField("streamingAssetsPath", &XPath::streamingAssetsPath)
      .StaticField("dataPath", &XPath::dataPath)
      .Static("Init", &XPath::Init);
  // Each function is given by its address alone, so adding an overload of one in XFile would make
  // its entry ambiguous.
  types.Statics("Gannet.XFile")
      .Static("ReadAllBytes", &XFile::ReadAllBytes)
      .Static("ReadAllText", &XFile::ReadAllText)
      .Static("ReadAllLines", &XFile::ReadAllLines)
      .Static("WriteAllText", &XFile::WriteAllText)
      .Static("AppendAllText", &XFile::AppendAllText)
      .Static("WriteAllBytes", &XFile::WriteAllBytes)
      .Static("Exists", &XFile::Exists)
      .Static("Move", &XFile::Move)
      .Static("Delete", &XFile::Delete)
      .Static("Copy", &XFile::Copy)
      .Static("GetFileSize", &XFile::GetFileSize);
  // The names are written out by hand. A new enumerator needs its own pair here to be known by
  // name.
  types.Enum<SearchOption>("Engine.SearchOption",
                           {{"TopDirectoryOnly", SearchOption::TopDirectoryOnly},
                            {"AllDirectories", SearchOption::AllDirectories}});
  // A function pointer carries no default arguments, so the default that the header gives the
  // option of `GetDirectories` is repeated here. `GetFiles` has none in the header either.
  types.Statics("Gannet.XDirectory")
      .Static("Exists", &XDirectory::Exists)
      .Static("Create", &XDirectory::Create)
      .Static("Move", &XDirectory::Move)
      .Static("Delete", &XDirectory::Delete)
      .Static("GetDirectories", &XDirectory::GetDirectories)
      .Defaults(SearchOption::AllDirectories)
      .Static("GetFiles", &XDirectory::GetFiles);
}

}  // namespace gannet
