#pragma once

#include "platform/scene/GameObject.h"

namespace gannet {

// Something that happens on one hex of a battle map.
class BaseSceneEvent : public Bindable {
public:
  explicit BaseSceneEvent(int c = 0, int r = 0) : curX(c), curY(r) {}

  // Only kinds that the game knows write anything.
  virtual void ExportClient(int /*depth*/, std::string& /*text*/) const {}
  virtual void ExporServer() const {}

  int triggerType = 0;
  int curX;
  int curY;
};

class TransferSceneEvent : public BaseSceneEvent {
public:
  using BaseSceneEvent::BaseSceneEvent;

  void ExportClient(int depth, std::string& text) const override;

  int desX = 0;
  int desY = 0;
};

class AddBuffSceneEvent : public BaseSceneEvent {
public:
  using BaseSceneEvent::BaseSceneEvent;

  int buffId = 0;
};

// One hex of a battle map. It owns `resGo` until `Clear`.
class HexData : public Bindable {
public:
  HexData() = default;

  // Takes the place, the terrain and the two permissions only.
  HexData(const HexData& other);
  HexData& operator=(const HexData&) = delete;

  void Clear();

  bool canMove = true;
  bool canFormation = true;
  int col = 0;
  int row = 0;
  std::shared_ptr<BaseSceneEvent> sceneEvent;
  int terrainType = 0;
  Ref<GameObject> resGo;
  int sceneEventType = 0;
  std::string resName;
  Ref<Object> resObj;
};

}  // namespace gannet
