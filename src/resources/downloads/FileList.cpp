/*
 * Reads file lists in either form and writes the record form. The parsers share their readers and
 * differ in the fault handler they pass: one throws at the first fault, the other logs it and lets
 * the reader go on with the next element. The first character chooses the form, except where saved
 * records may begin with a bracket.
 */
#include "resources/downloads/FileList.h"

#include "core/XLog.h"
#include "platform/base/Text.h"
#include "platform/io/Json.h"

namespace gannet {
namespace {

using FaultHandler = void (*)(std::string_view fault);

void Raise(std::string_view fault) {
  throw FormatException("bad file list: {}", fault);
}

void LogAndSkip(std::string_view fault) {
  XLog::LogError(fmt::format("skipped in a file list: {}", fault), XLog::LogType::Download);
}

FileList ReadJson(std::string_view text, FaultHandler onFault) {
  Value array;
  try {
    array = ParseJson(text);
    // The result is dropped: the call stands here so that an exception from it reaches the handler
    // as well.
    array.AsList();
  } catch (const Exception& error) {
    onFault(error.what());
    return {};
  }
  FileList list;
  for (const Value& element : array.AsList()) {
    if (element.IsMap() && element["path"].IsText() &&
        (element["md5"].IsText() || element["md5"].IsNil())) {
      list.push_back({element["path"].AsText(), element["md5"].AsText()});
    } else {
      onFault("an element without the texts \"path\" and \"md5\"");
    }
  }
  return list;
}

FileList ReadRecords(std::string_view text, FaultHandler onFault) {
  FileList list;
  for (const std::string_view record : Split(text, ";")) {
    // Fields after the second are ignored: "a,1;b;c,2,x" gives a with 1 and c with 2, and b goes
    // to the handler.
    if (const std::vector<std::string_view> fields = Split(record, ","); fields.size() >= 2) {
      list.push_back({std::string(fields[0]), std::string(fields[1])});
    } else {
      onFault(fmt::format("the record \"{}\" has no \",\"", record));
    }
  }
  return list;
}

FileList Read(std::string_view text, FaultHandler onFault) {
  // An empty text is an empty list, not a fault. ParseJsonFileList bypasses this and gives even an
  // empty text to the JSON parser.
  if (text.empty()) {
    return {};
  }
  return text[0] == '[' ? ReadJson(text, onFault) : ReadRecords(text, onFault);
}

}  // namespace

FileList ParseFileList(std::string_view text) {
  return Read(text, Raise);
}

FileList ParseJsonFileList(std::string_view text) {
  return ReadJson(text, Raise);
}

FileList SalvageFileList(std::string_view text) {
  // Saved records start with a file name, and that may start with a bracket too.
  const bool startsWithName = text.starts_with('[') && !Contains(text, "{") && Contains(text, ",");
  return startsWithName ? ReadRecords(text, LogAndSkip) : Read(text, LogAndSkip);
}

std::string FormatFileList(const FileList& list) {
  std::vector<std::string> records;
  for (const auto& [name, md5] : list) {
    // Nothing is escaped, so a field holding ";" or "," would not read back as it was;
    // FitsInRecord tests for that.
    records.push_back(name + "," + md5);
  }
  return Join(records, ";");
}

bool FitsInRecord(std::string_view field) {
  return field.find_first_of(";,") == std::string_view::npos;
}

}  // namespace gannet
