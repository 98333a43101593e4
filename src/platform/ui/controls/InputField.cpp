/*
 * Lets the player edit a text with pointer and keyboard. The buffer holds the text and the caret,
 * the rules limit what enters it, and the view draws it into the text component. An edit takes a
 * copy of the old text, changes the buffer, refreshes the view and then notifies if the text
 * differs. `Focus` begins editing and `DeactivateInputField` ends it. Before `Awake` nothing is
 * drawn, and the given text is also kept uncut.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/base/Utf.h"
#include "platform/host/Clipboard.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/text/Text.h"

namespace gannet {
namespace {

constexpr float BLINK_SECONDS = 1.2f;

}  // namespace

std::string InputField::GetText() const {
  return ToUtf8(mBuffer.Text());
}

void InputField::SetText(std::string_view text) {
  const std::u16string before = mBuffer.Text();
  SetTextWithoutNotify(text);
  NotifyIfChanged(before);
}

// A listener that writes the same text back must not cost the player the caret.
void InputField::SetTextWithoutNotify(std::string_view text) {
  if (!mAwake) {
    mGivenText = text;
  }
  if (text != GetText()) {
    mBuffer.Assign(text, mRules);
    Refresh();
  }
}

void InputField::SetTextComponent(Text* text) {
  // Done while the old component is still set, since the view is about to move to another one.
  mView.HideCaret();
  mTextComponent = text;
  Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  mPlaceholder = placeholder;
  Refresh();
}

void InputField::SetCharacterLimit(int limit) {
  mRules.characterLimit = std::max(limit, 0);
  ApplyRules();
}

void InputField::SetContentType(InputContentType type) {
  mRules.contentType = type;
  ApplyRules();
}

void InputField::SetMultiLine(bool multiLine) {
  mRules.multiLine = multiLine;
  ApplyRules();
}

void InputField::SetCaretPosition(int position) {
  mBuffer.MoveTo(std::max(position, 0), false);
  Refresh();
}

void InputField::ActivateInputField() {
  if (IsUsable()) {
    Select();
    // Covers a field that was already selected. If selecting has focused it, this does nothing.
    Focus();
  }
}

void InputField::DeactivateInputField() {
  // The flag is cleared before the event, so a listener that deselects or deactivates the field
  // does not raise `onEndEdit` again.
  if (std::exchange(mFocused, false)) {
    Refresh();
    onEndEdit.Invoke(GetText());
  }
}

void InputField::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (Accepts(event)) {
    MoveCaretTo(event, false);
    Focus();
  }
}

void InputField::OnDrag(PointerEventData& event) {
  if (Accepts(event) && mFocused) {
    MoveCaretTo(event, true);
  }
}

void InputField::OnSelect(BaseEventData& event) {
  Selectable::OnSelect(event);
  Focus();
}

void InputField::OnDeselect(BaseEventData& event) {
  Selectable::OnDeselect(event);
  DeactivateInputField();
}

void InputField::OnKey(KeyEventData& event) {
  if (!mFocused || !IsUsable()) {
    // A field can stay selected after Return or Escape has ended the edit. Return then starts a
    // new one and is not typed into the text.
    if (event.key == "Return") {
      Focus();
    }
  } else if (event.key == "Escape") {
    // `SetText` takes a view, and the copy keeps it apart from the member, which a new `Focus`
    // overwrites.
    SetText(std::string(mTextBeforeEdit));
    DeactivateInputField();
  } else if (event.key == "Return" && !mRules.multiLine) {
    onSubmit.Invoke(GetText());
    DeactivateInputField();
  } else {
    const std::u16string before = mBuffer.Text();
    ApplyKey(event);
    Refresh();
    NotifyIfChanged(before);
  }
}

void InputField::Awake() {
  Selectable::Awake();
  mAwake = true;
  mGivenText.clear();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::LateUpdate() {
  if (mTextComponent && mView.IsOutdated(*mTextComponent)) {
    Refresh();
  }
  if (mFocused) {
    // The caret shows for the first 0.6 of every 1.2 seconds: 1.5 seconds after the start wraps to
    // 0.3, so it is visible. `Refresh` restarts the count, which keeps it visible during typing.
    mView.Blink(Repeat(Time::Unscaled() - mBlinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2);
  }
}

void InputField::Focus() {
  if (!mFocused && IsUsable()) {
    mFocused = true;
    mTextBeforeEdit = GetText();
    Refresh();
  }
}

void InputField::MoveCaretTo(const PointerEventData& event, bool select) {
  if (!mTextComponent) {
    return;
  }
  if (const std::optional<Vector2> point =
          event.LocalPosition(mTextComponent->GetRectTransform())) {
    mBuffer.MoveTo(mView.PositionAt(*point), select);
    Refresh();
  }
}

void InputField::ApplyKey(const KeyEventData& event) {
  // Control with text counts as typing. Without text it goes to the shortcuts alone, so Control
  // with an arrow key does not move the caret.
  if (event.control && event.text.empty()) {
    ApplyShortcut(event.key);
  } else if (!ApplyMovement(event.key, event.shift) && !readOnly) {
    ApplyEdit(event);
  }
}

void InputField::ApplyShortcut(std::string_view key) {
  if (key == "A") {
    mBuffer.SelectAll();
  }
  // A password is never put on the clipboard. On a read-only field X only copies.
  if ((key == "C" || key == "X") && mBuffer.HasSelection() && !IsPassword()) {
    Clipboard::SetText(mBuffer.SelectedText());
  }
  if (key == "X" && !readOnly) {
    mBuffer.EraseSelection();
  }
  if (key == "V" && !readOnly) {
    mBuffer.Insert(Clipboard::GetText(), mRules);
  }
}

bool InputField::ApplyMovement(std::string_view key, bool select) {
  if (key == "Left") {
    mBuffer.MoveLeft(select);
  } else if (key == "Right") {
    mBuffer.MoveRight(select);
  } else if (key == "Home" || key == "End") {
    mBuffer.MoveTo(key == "Home" ? 0 : mBuffer.Text().size(), select);
  } else if (key == "Up" || key == "Down") {
    mBuffer.MoveTo(mView.PositionOnLine(mBuffer.Caret(), key == "Up" ? -1 : 1), select);
  } else {
    return false;
  }
  return true;
}

void InputField::ApplyEdit(const KeyEventData& event) {
  if (event.key == "Backspace") {
    mBuffer.EraseBackward();
  } else if (event.key == "Delete") {
    mBuffer.EraseForward();
  } else {
    // Return gets here only in a multi-line field; otherwise `OnKey` has already taken it as a
    // submit.
    mBuffer.Insert(event.key == "Return" ? "\n" : event.text, mRules);
  }
}

void InputField::ApplyRules() {
  const std::u16string before = mBuffer.Text();
  // Before `Awake` the rules start again from the whole given text. With "abcdef", a limit of 3
  // followed by one of 5 gives "abcde"; starting from the buffer would leave "abc". Afterwards the
  // cut is final.
  mBuffer.Assign(mAwake ? GetText() : mGivenText, mRules);
  Refresh();
  NotifyIfChanged(before);
}

void InputField::NotifyIfChanged(const std::u16string& before) {
  if (mBuffer.Text() != before && MayNotify()) {
    onValueChanged.Invoke(GetText());
  }
}

void InputField::Refresh() {
  if (!mAwake) {
    return;
  }
  mBlinkStart = Time::Unscaled();
  if (mTextComponent) {
    mView.Show(*mTextComponent, mBuffer, mRules, mFocused);
  }
  if (mTextComponent && mFocused) {
    mView.ShowCaret(*mTextComponent, mBuffer, selectionColor);
  } else {
    mView.HideCaret();
  }
  if (mPlaceholder) {
    mPlaceholder->SetEnabled(mBuffer.Text().empty());
  }
}

}  // namespace gannet
