/*
 * Reads a content folder's optional settings file into a struct, one key at a time. Listed folders
 * are checked against the disk as they are read, and an error is raised again with the place where
 * it arose in front.
 */
#include "platform/assets/packing/PackSettings.h"

#include "platform/base/Files.h"
#include "platform/io/Json.h"

namespace gannet {
namespace {

std::vector<std::string> ReadFolders(const Value& list, const std::string& parent) {
  std::vector<std::string> folders;
  for (const Value& item : list.AsList()) {
    const std::string& folder = item.AsText();
    // A trailing slash is refused because paths are matched against the folder plus a slash: "ui/"
    // would become "ui//" and match nothing.
    if (!files::StaysInside(folder) || folder.ends_with('/') ||
        !files::IsFolder(parent + "/" + folder)) {
      throw FormatException("there is no folder \"{}\"", folder);
    }
    folders.push_back(folder);
  }
  return folders;
}

void ReadField(PackSettings& settings, const std::string& key, const Value& value,
               const std::string& content) {
  if (key == "start") {
    settings.start = value.AsMap();
  } else if (key == "bundles") {
    settings.bundles = ReadFolders(value, content);
  } else if (key == "remote") {
    settings.remote = ReadFolders(value, content);
  } else if (key == "scriptPaths") {
    settings.scriptPaths = ReadFolders(value, content + "/scripts");
  } else if (key == "scriptBundlePerFolder") {
    settings.scriptBundlePerFolder = value.AsBool();
  } else if (key == "hashedCopies") {
    settings.hashedCopies = value.AsBool();
  } else {
    // The caller puts the key in front of this message, so a misspelt setting is named instead of
    // being passed over.
    throw FormatException("there is no such setting");
  }
}

}  // namespace

PackSettings PackSettings::Read(const std::string& content) {
  const std::string path = fmt::format("{}/{}", content, FILE_NAME);
  PackSettings settings;
  if (!files::IsFile(path)) {
    return settings;
  }
  // Names the file alone until the first key is reached, so a syntax error is reported for the
  // file and a bad value for its key.
  std::string place = path;
  try {
    const Value json = ParseJson(files::ReadText(path));
    for (const auto& [key, value] : json.AsMap()) {
      place = fmt::format("{}: \"{}\"", path, key.AsText());
      ReadField(settings, key.AsText(), value, content);
    }
  } catch (const Exception& error) {
    throw FormatException("{}: {}", place, error.what());
  }
  return settings;
}

}  // namespace gannet
