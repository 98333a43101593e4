#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/controls/TextEditBuffer.h"
#include "platform/ui/controls/TextEditView.h"

namespace gannet {

// An editable text. It has the keyboard while it is selected, shows its text through a text
// component, and shows the placeholder while it is empty.
class InputField : public Selectable, public IDragHandler, public IKeyHandler {
public:
  Event<std::string> onValueChanged;

  // Editing has ended, by Return, Escape or the loss of the selection; `onSubmit` is for Return.
  Event<std::string> onEndEdit;
  Event<std::string> onSubmit;

  bool readOnly = false;
  Color selectionColor{0.3f, 0.55f, 1, 0.4f};

  // What the rules refuse is left out.
  std::string GetText() const;
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  Ref<Text> GetTextComponent() const { return mTextComponent; }
  void SetTextComponent(Text* text);
  Ref<Graphic> GetPlaceholder() const { return mPlaceholder; }
  void SetPlaceholder(Graphic* placeholder);

  // In UTF-16 units; 0 is no limit. A longer text is cut.
  int GetCharacterLimit() const { return mRules.characterLimit; }
  void SetCharacterLimit(int limit);
  InputContentType GetContentType() const { return mRules.contentType; }
  void SetContentType(InputContentType type);
  bool IsMultiLine() const { return mRules.multiLine; }
  void SetMultiLine(bool multiLine);

  int GetCaretPosition() const { return static_cast<int>(mBuffer.Caret()); }
  void SetCaretPosition(int position);

  bool IsFocused() const { return mFocused; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnSelect(BaseEventData& event) override;
  void OnDeselect(BaseEventData& event) override;
  void OnKey(KeyEventData& event) override;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void LateUpdate() override;

  void Focus();
  void MoveCaretTo(const PointerEventData& event, bool select);
  void ApplyKey(const KeyEventData& event);
  void ApplyShortcut(std::string_view key);
  bool ApplyMovement(std::string_view key, bool select);
  void ApplyEdit(const KeyEventData& event);
  void ApplyRules();
  void NotifyIfChanged(const std::u16string& before);
  void Refresh();
  bool IsPassword() const { return mRules.contentType == InputContentType::Password; }

  TextEditBuffer mBuffer;
  TextEditView mView;
  InputRules mRules;
  Ref<Text> mTextComponent;
  Ref<Graphic> mPlaceholder;
  std::string mGivenText;  // whole, since a template may give the rules after it
  std::string mTextBeforeEdit;
  float mBlinkStart = 0;
  bool mFocused = false;
  bool mAwake = false;
};

}  // namespace gannet
