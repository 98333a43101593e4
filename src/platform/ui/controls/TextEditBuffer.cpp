/*
 * Edits a UTF-16 string by way of a caret and an anchor. Insertion takes the text apart into code
 * points and tests each against the content type and the limit, while erasing works on the
 * selection. The single-character erasers first select the neighbouring character by a move and
 * then erase that selection. Moves go through MoveTo, which keeps the caret off the second half of
 * a surrogate pair.
 */
#include "platform/ui/controls/TextEditBuffer.h"

#include "platform/base/Text.h"
#include "platform/base/Utf.h"

namespace gannet {
namespace {

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool HasPoint(std::u16string_view text) {
  return text.find(u'.') != std::u16string_view::npos;
}

bool FitsNumber(char c, std::u16string_view head, std::u16string_view tail, bool decimal) {
  // Nothing may go in front of a minus sign, or "-5" could become "1-5".
  if (head.empty() && tail.starts_with(u'-')) {
    return false;
  }
  if (c == '-') {
    return head.empty();
  }
  return IsDigit(c) || (decimal && c == '.' && !HasPoint(head) && !HasPoint(tail));
}

// Whether the character may stand between `head` and `tail`.
bool Fits(char32_t character, std::u16string_view head, std::u16string_view tail,
          const InputRules& rules) {
  if (character < ' ' || character == 0x7F) {
    return character == '\n' && rules.multiLine && rules.contentType == InputContentType::Standard;
  }
  // Characters beyond ASCII become a null character, which is no digit, letter, sign or point, so
  // the restricted types refuse them.
  const char ascii = character < 0x80 ? static_cast<char>(character) : '\0';
  switch (rules.contentType) {
    case InputContentType::Integer:
      return FitsNumber(ascii, head, tail, false);
    case InputContentType::Decimal:
      return FitsNumber(ascii, head, tail, true);
    case InputContentType::Alphanumeric:
      return IsLetter(ascii) || IsDigit(ascii);
    default:
      return true;
  }
}

}  // namespace

size_t CharacterStart(std::u16string_view text, size_t position) {
  if (position >= text.size()) {
    return text.size();
  }
  return IsLowSurrogate(text[position]) ? position - 1 : position;
}

std::string TextEditBuffer::SelectedText() const {
  return ToUtf8(
      std::u16string_view(mText).substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditBuffer::Assign(std::string_view text, const InputRules& rules) {
  SelectAll();
  // Erasing first empties the buffer even when none of the new text is accepted; Insert alone
  // would then keep the old text.
  EraseSelection();
  Insert(text, rules);
}

void TextEditBuffer::Insert(std::string_view text, const InputRules& rules) {
  std::u16string head = mText.substr(0, SelectionStart());
  const std::u16string tail = mText.substr(SelectionEnd());
  const std::u16string units = ToUtf16(text);
  const size_t limit = rules.characterLimit > 0 ? rules.characterLimit : std::u16string::npos;
  for (size_t at = 0; at < units.size();) {
    const size_t start = at;
    const char32_t character = NextCodePoint(units, at);
    // Text behind the selection counts too. With a limit of 5, inserting "xy" between "ab" and
    // "cd" takes "x" and stops at "y". A refused character, by contrast, is skipped and the loop
    // goes on.
    if (head.size() + (at - start) + tail.size() > limit) {
      break;
    }
    // The head includes what was accepted so far, so "1.2.3" put into an empty decimal field
    // becomes "1.23".
    if (Fits(character, head, tail, rules)) {
      head.append(units, start, at - start);
    }
  }
  if (head.size() > SelectionStart()) {
    mText = head + tail;
    mCaret = mAnchor = head.size();
  }
}

void TextEditBuffer::EraseSelection() {
  const size_t start = SelectionStart();
  mText.erase(start, SelectionEnd() - start);
  mCaret = mAnchor = start;
}

void TextEditBuffer::EraseBackward() {
  if (!HasSelection()) {
    // The anchor stays behind, which selects the character before the caret. At the start of the
    // text the selection remains empty and nothing is erased.
    MoveLeft(true);
  }
  EraseSelection();
}

void TextEditBuffer::EraseForward() {
  if (!HasSelection()) {
    MoveRight(true);
  }
  EraseSelection();
}

void TextEditBuffer::MoveTo(size_t position, bool select) {
  mCaret = CharacterStart(mText, position);
  if (!select) {
    mAnchor = mCaret;
  }
}

void TextEditBuffer::MoveLeft(bool select) {
  MoveTo(HasSelection() && !select ? SelectionStart() : Before(mCaret), select);
}

void TextEditBuffer::MoveRight(bool select) {
  MoveTo(HasSelection() && !select ? SelectionEnd() : After(mCaret), select);
}

void TextEditBuffer::SelectAll() {
  mAnchor = 0;
  mCaret = mText.size();
}

size_t TextEditBuffer::Before(size_t position) const {
  // One unit back may land inside a surrogate pair; MoveTo then steps on to its start.
  return position > 0 ? position - 1 : 0;
}

size_t TextEditBuffer::After(size_t position) const {
  if (position < mText.size()) {
    // The position is advanced past the whole character, by two units for a surrogate pair.
    NextCodePoint(mText, position);
  }
  return position;
}

}  // namespace gannet
