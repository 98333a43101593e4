/*
 * Keeps three records while recording is on: a text of names with repeats, and two lists of
 * distinct names. `_Start` empties them, the `_Record` methods add to them and raise their events,
 * and `_Stop` saves the text and empties them again. Names that come in outside that span are
 * dropped without an event.
 */
#include "resources/recording/XResRecordManager.h"

#include <algorithm>
#include "core/XLog.h"
#include "platform/base/Text.h"
#include "resources/files/XFile.h"
#include "resources/files/XPath.h"

namespace gannet {
namespace {

constexpr std::string_view RECORD_FILE = "resRecord.txt";
constexpr std::string_view splitStr = "\n";

std::string PathOf(std::string_view filename) {
  return fmt::format("{}/{}", XPath::persistentDataPath, filename);
}

void AddOnce(std::vector<std::string>& names, std::string_view name) {
  if (std::ranges::find(names, name) == names.end()) {
    names.emplace_back(name);
  }
}

// Each name ends in a newline: a and b give "a\nb\n", while an empty list gives an empty file.
void SaveNames(const std::vector<std::string>& names, std::string_view filename) {
  XFile::WriteAllText(PathOf(filename), names.empty() ? "" : Join(names, "\n") + "\n");
}

}  // namespace

void XResRecordManager::_Start() {
  XLog::Log("XResRecordManager Start");
  recording = true;
  recordTime = 0;
  ClearLists();
}

void XResRecordManager::_Stop() {
  XLog::Log("XResRecordManager Stop");
  recording = false;
  recordTime = 0;
  // Must come before the lists are cleared. It writes only the text, so `_SaveRes` and `_SaveAB`
  // have to be called before `_Stop`.
  _Save();
  ClearLists();
}

void XResRecordManager::ClearLists() {
  recordList.clear();
  mResList.clear();
  mABList.clear();
}

void XResRecordManager::_Save() const {
  XLog::Log("XResRecordManager Save");
  XFile::WriteAllText(PathOf(RECORD_FILE), recordList);
}

void XResRecordManager::_Record(std::string_view resName) {
  if (recording) {
    recordList.append(resName).append(splitStr);
    recordEvent(resName);
  }
}

void XResRecordManager::_RecordRes(std::string_view resName) {
  if (recording) {
    // The list takes a name once, but the event fires for repeats too.
    AddOnce(mResList, resName);
    recordResEvent(resName);
  }
}

void XResRecordManager::_RecordAB(std::string_view abName) {
  if (recording) {
    AddOnce(mABList, abName);
    recordAbEvent(abName);
  }
}

std::vector<std::string> XResRecordManager::_GetRecordRes() const {
  if (!recording) {
    XLog::Log("XResRecordManager Load");
  }
  const std::string text = recording ? recordList : XFile::ReadAllText(PathOf(RECORD_FILE));
  const std::vector<std::string_view> names = Split(text, splitStr);
  // The views point into `text`, so they are copied into strings before it goes.
  return {names.begin(), names.end()};
}

void XResRecordManager::_SaveAB(std::string_view filename) const {
  SaveNames(mABList, filename);
}

void XResRecordManager::_SaveRes(std::string_view filename) const {
  SaveNames(mResList, filename);
}

void XResRecordManager::OnUpdate(float dtTime, float /*unscaleDtTime*/) {
  if (recording) {
    recordTime += dtTime;
  }
}

}  // namespace gannet
