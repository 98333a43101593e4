#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace gannet {

enum class InputContentType {
  Standard = 0,
  Integer = 1,
  Decimal = 2,
  Alphanumeric = 3,
  Password = 4
};

// The position held to the text, and moved off the second half of a surrogate pair.
size_t CharacterStart(std::u16string_view text, size_t position);

// What an input field accepts.
struct InputRules {
  InputContentType contentType = InputContentType::Standard;
  bool multiLine = false;
  int characterLimit = 0;  // in UTF-16 units; no limit unless above 0
};

// The text of an input field with its caret and selection, owned by the field. Positions count
// UTF-16 units and never fall inside a surrogate pair. The selection lies between the anchor and
// the caret.
class TextEditBuffer {
public:
  const std::u16string& Text() const { return mText; }
  size_t Caret() const { return mCaret; }
  size_t SelectionStart() const { return std::min(mAnchor, mCaret); }
  size_t SelectionEnd() const { return std::max(mAnchor, mCaret); }
  bool HasSelection() const { return mAnchor != mCaret; }
  std::string SelectedText() const;

  // Replaces everything by as much of `text` as the rules accept. The caret goes to the end.
  void Assign(std::string_view text, const InputRules& rules);

  // Replaces the selection likewise. The selection stays when nothing at all is accepted.
  void Insert(std::string_view text, const InputRules& rules);

  void EraseSelection();

  // Erase the selection, or without one the character before or after the caret.
  void EraseBackward();
  void EraseForward();

  // With `select` the anchor stays where it is.
  void MoveTo(size_t position, bool select);
  void MoveLeft(bool select);
  void MoveRight(bool select);
  void SelectAll();

private:
  size_t Before(size_t position) const;
  size_t After(size_t position) const;

  std::u16string mText;
  size_t mCaret = 0;
  size_t mAnchor = 0;
};

}  // namespace gannet
