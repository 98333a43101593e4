#pragma once

#include "core/objects/XObject.h"

namespace gannet {

// While recording, notes the resource names that the game looks up and the bundle files it opens,
// so that a tester can derive preload and packaging lists from a play-through.
class XResRecordManager : public XSingletion<XResRecordManager> {
public:
  static constexpr const char* CLASS_NAME = "XResRecordManager";
  using onRecord = Callback<void(std::string_view resName)>;

  static void Start() { Instance()._Start(); }
  static void Stop() { Instance()._Stop(); }
  static void Save() { Instance()._Save(); }
  static bool isRecording() { return Instance()._isRecording(); }
  static void Record(std::string_view resName) { Instance()._Record(resName); }
  static void RecordRes(std::string_view resName) { Instance()._RecordRes(resName); }
  static void RecordAB(std::string_view abName) { Instance()._RecordAB(abName); }

  // The lines of the live record while recording, else those of the saved "resRecord.txt".
  static std::vector<std::string> GetRecordRes() { return Instance()._GetRecordRes(); }

  // The distinct names, into a file of the persistent data folder.
  static void SaveAB(std::string_view filename) { Instance()._SaveAB(filename); }
  static void SaveRes(std::string_view filename) { Instance()._SaveRes(filename); }

  void _Start();
  void _Stop();
  void _Save() const;
  bool _isRecording() const { return recording; }
  void _Record(std::string_view resName);
  void _RecordRes(std::string_view resName);
  void _RecordAB(std::string_view abName);
  std::vector<std::string> _GetRecordRes() const;
  void _SaveAB(std::string_view filename) const;
  void _SaveRes(std::string_view filename) const;

  void OnInstanceCreated() { Register(); }
  void OnUpdate(float dtTime, float unscaleDtTime) override;

  onRecord recordEvent;
  onRecord recordResEvent;
  onRecord recordAbEvent;

private:
  void ClearLists();

  bool recording = false;
  float recordTime = 0;
  std::string recordList;
  std::vector<std::string> mResList;
  std::vector<std::string> mABList;
};

}  // namespace gannet
