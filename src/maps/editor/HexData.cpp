/*
 * Writes a transfer event as one Lua table, copies a hex's record and destroys its scene object.
 */
#include "maps/editor/HexData.h"

#include "maps/editor/ExportTools.h"

namespace gannet {

void TransferSceneEvent::ExportClient(int depth, std::string& text) const {
  ExportTools::AppendLine(text, depth + 1, "{");
  ExportTools::AppendEntry(text, depth + 2, "_t", std::string("TransferSceneEvent"));
  ExportTools::AppendEntry(text, depth + 2, "desX", desX);
  ExportTools::AppendEntry(text, depth + 2, "desY", desY);
  ExportTools::AppendEntry(text, depth + 2, "triggerType", triggerType);
  ExportTools::AppendEntry(text, depth + 2, "curX", curX);
  ExportTools::AppendEntry(text, depth + 2, "curY", curY);
  ExportTools::AppendLine(text, depth + 1, "},");
}

// The event and the resource fields keep their defaults. With `resGo` left null, clearing the copy
// cannot destroy the object that the source hex owns.
HexData::HexData(const HexData& other)
    : Bindable(),
      canMove(other.canMove),
      canFormation(other.canFormation),
      col(other.col),
      row(other.row),
      terrainType(other.terrainType) {}

void HexData::Clear() {
  DestroyImmediate(std::exchange(resGo, nullptr));
}

}  // namespace gannet
