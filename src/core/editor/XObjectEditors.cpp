#include "core/editor/XObjectEditors.h"

#include "core/editor/XAttributeManager.h"
#include "platform/types/Reflection.h"

namespace gannet {

std::shared_ptr<XObjectEditors> XObjectEditors::CreateObjectEditors(const Type& type,
                                                                    bool createTarget) {
  const Type* editorClass = XAttributeManager::FindOriginalType<XObjectEditors>(&type);
  const auto editor = editorClass ? CreateShared<XObjectEditors>(*editorClass) : nullptr;
  if (editor && createTarget) {
    editor->target = CreateInstance(type);
  }
  return editor;
}

std::shared_ptr<XObjectEditors> XObjectEditors::CreateObjectEditors(const Bindable& obj) {
  const auto editor = CreateObjectEditors(obj.GetClass(), false);
  if (editor) {
    editor->target = &obj;
  }
  return editor;
}

}  // namespace gannet
