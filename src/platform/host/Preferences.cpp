/*
 * Keeps the preferences in a map that is read from the file once, when the Store is built, and
 * from then on changed only in memory. Setters turn a value into text tagged with its kind, and
 * getters parse it back or give the default. The isChanged flag links the two halves: changes
 * raise it, and Save writes the whole map when it is up and otherwise does nothing.
 */
#include "platform/host/Preferences.h"

#include <charconv>
#include <map>

#include "platform/base/Console.h"
#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Scope.h"
#include "platform/base/StringMap.h"
#include "platform/base/Text.h"
#include "platform/host/Application.h"
#include "platform/io/Url.h"

namespace gannet {
namespace {

// The letters go into the file, so changing one makes entries saved earlier answer with the
// default.
enum Kind : char { TEXT = 's', INTEGER = 'i', FLOAT = 'f' };

// The file has a line "KIND KEY VALUE" for each entry, with the key and the value URL-escaped.
class Store {
public:
  Store() : mPath(Application::persistentDataPath + "/preferences.txt") {
    LogExceptions([this] { Read(); });
  }

  bool Has(std::string_view key) const { return mEntries.contains(key); }

  const std::string* Get(std::string_view key, Kind kind) const {
    const Entry* entry = Find(mEntries, key);
    return entry != nullptr && entry->kind == kind ? &entry->value : nullptr;
  }

  void Set(std::string_view key, Kind kind, std::string value) {
    mEntries[std::string(key)] = {kind, std::move(value)};
    isChanged = true;
  }

  // Or-ing keeps an earlier unsaved change pending when this key is not there.
  void Delete(std::string_view key) { isChanged |= mEntries.erase(std::string(key)) > 0; }

  void Clear() {
    mEntries.clear();
    isChanged = true;
  }

  void Write() const {
    std::string text;
    for (const auto& [key, entry] : mEntries) {
      text += fmt::format("{} {} {}\n", entry.kind, UrlEscape(key), UrlEscape(entry.value));
    }
    files::WriteAtomically(mPath, text);
    // Cleared last, so a write that throws leaves the flag up and the next Save tries again.
    isChanged = false;
  }

  // Static, so that Save can test it without building a Store and reading the file, and so that
  // the const Write can clear it.
  static inline bool isChanged = false;

private:
  struct Entry {
    char kind;
    std::string value;
  };

  void Read() {
    const std::string text = files::IsFile(mPath) ? files::Read(mPath) : "";
    for (const std::string_view line : SplitLines(text)) {
      const std::vector<std::string_view> fields = Split(line, " ");
      if (fields.size() == 3 && fields[0].size() == 1) {
        // A repeated key keeps its last line. The kind is not checked: an unknown letter matches
        // no getter but is written back.
        mEntries[UrlUnescape(fields[1])] = {fields[0][0], UrlUnescape(fields[2])};
      }
    }
  }

  std::string mPath;
  std::map<std::string, Entry, std::less<>> mEntries;
};

template <class T>
T GetNumber(std::string_view key, Kind kind, T number) {
  if (const std::string* text = Immortal<Store>().Get(key, kind)) {
    // from_chars leaves number alone when the text does not parse or is out of range, so the
    // default comes through.
    std::from_chars(text->data(), text->data() + text->size(), number);
  }
  return number;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
  return Immortal<Store>().Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
  Immortal<Store>().Delete(key);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Immortal<Store>().Set(key, TEXT, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
  Immortal<Store>().Set(key, INTEGER, std::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
  Immortal<Store>().Set(key, FLOAT, fmt::format("{}", value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* text = Immortal<Store>().Get(key, TEXT);
  return text != nullptr ? *text : std::string(defaultValue);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  return GetNumber(key, INTEGER, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return GetNumber(key, FLOAT, defaultValue);
}

void Preferences::Save() {
  if (Store::isChanged) {
    LogExceptions([] { Immortal<Store>().Write(); });
  }
}

}  // namespace gannet
