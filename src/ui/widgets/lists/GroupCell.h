#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class Button;
class EventTrigger;
class ReelScrollRect;
class Toggle;

// The records on the controls of a list's entries. They tell the panel which entry an event
// belongs to, and which of its Lua functions to call.
class GroupCell : public Behaviour {
public:
  // The call name of the cell when there is one and it is not empty, else the control's own name.
  static std::string_view HandlerName(const GroupCell* cell, const Object& control) {
    return cell && !cell->callName.empty() ? cell->callName : control.GetName();
  }

  Ref<Transform> rootCell;
  int dataIndex = 0;
  std::string callName;
  std::string autoName;
  int soundId = 0;  // 0 or less plays the default click
};

class ButtonCell : public GroupCell {
public:
  Ref<Button> btn;
};

class ToggleCell : public GroupCell {
public:
  Ref<Toggle> tog;
};

class EventTriggerCell : public GroupCell {
public:
  Ref<EventTrigger> trigger;
  // When set, its data index is reported in place of this one's.
  Ref<GroupCell> buttonCell;
};

// On the root of each cell of a recycling list.
class ReelScrollCell : public GroupCell {
public:
  int transIndex = 0;  // its place in the list's cell table, from 1
  Ref<ReelScrollRect> scroll;
};

// On a button inside such a cell.
class ReelScrollButton : public Behaviour {
public:
  Ref<ReelScrollCell> cell;
  int dataIndex = 0;
};

}  // namespace gannet
