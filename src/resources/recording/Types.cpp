/*
 * Describes the resource recorder to the type registry, with the strings by which it can be looked
 * up. The static entries lead to functions that forward to the single instance, while the
 * underscore entries bind the instance's own methods. The three event callbacks are registered as
 * fields flagged `Lua`.
 */
#include "resources/recording/Types.h"

#include "core/objects/DescribeSingleton.h"
#include "resources/recording/XResRecordManager.h"

namespace gannet {

void RegisterRecordingTypes(TypeRegistry& types) {
  using Recorder = XResRecordManager;
  // The names are plain strings, so renaming a C++ member does not rename its entry.
  DescribeSingleton<Recorder>(types, "Gannet.XResRecordManager")
      .Static("Start", &Recorder::Start)
      .Method("_Start", &Recorder::_Start)
      .Static("Stop", &Recorder::Stop)
      .Method("_Stop", &Recorder::_Stop)
      .Static("Save", &Recorder::Save)
      .Method("_Save", &Recorder::_Save)
      .Static("isRecording", &Recorder::isRecording)
      .Method("_isRecording", &Recorder::_isRecording)
      .Static("Record", &Recorder::Record)
      .Method("_Record", &Recorder::_Record)
      .Static("RecordRes", &Recorder::RecordRes)
      .Method("_RecordRes", &Recorder::_RecordRes)
      .Static("RecordAB", &Recorder::RecordAB)
      .Method("_RecordAB", &Recorder::_RecordAB)
      .Static("GetRecordRes", &Recorder::GetRecordRes)
      .Method("_GetRecordRes", &Recorder::_GetRecordRes)
      .Static("SaveAB", &Recorder::SaveAB)
      .Method("_SaveAB", &Recorder::_SaveAB)
      .Static("SaveRes", &Recorder::SaveRes)
      .Method("_SaveRes", &Recorder::_SaveRes)
      .Field("recordEvent", &Recorder::recordEvent, Lua)
      .Field("recordResEvent", &Recorder::recordResEvent, Lua)
      .Field("recordAbEvent", &Recorder::recordAbEvent, Lua);
}

}  // namespace gannet
