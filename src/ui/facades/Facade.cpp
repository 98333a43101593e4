/*
 * Writes the error messages for failed lookups under the UI log type, and clones an element into
 * its panel: the copy goes under the source's parent, has its transform reset and is then
 * registered for an item id.
 */
#include "ui/facades/Facade.h"

#include "core/XLog.h"
#include "core/utilities/XVeskTools.h"

namespace gannet {

void LogMissingElement(const char* kind, int uiId, int itemId) {
  XLog::LogError(fmt::format("无法找到{}控件uiId:{}, itemId:{}", kind, uiId, itemId),
                 XLog::LogType::UI);
}

void LogMissingCompanion(const char* kind) {
  XLog::LogError(fmt::format("找不到{}组件", kind), XLog::LogType::UI);
}

int InstantiateElement(int uiId, Component* element, XUIElementType type) {
  if (!element) {
    return -1;
  }
  const Ref<XUI> ui = XUI::GetUI(uiId);
  const Ref<Component> copy = Instantiate(*element, element->GetTransform().GetParent());
  if (!ui || !copy) {
    return -1;
  }
  XVeskTools::ToInitTransform(copy->GetTransform());
  return ui->AddUIElement(copy, type);
}

}  // namespace gannet
