#pragma once

#include <map>

#include "platform/ui/graphics/BaseMeshEffect.h"
#include "platform/ui/text/Text.h"

namespace gannet {

// Keeps closing punctuation from starting a line of a text: it puts a line feed before the
// character that the mark follows, and spreads the shortened line out again. It works by itself,
// one break every few frames.
class TextSymbolWrap final : public BaseMeshEffect {
public:
  static constexpr std::u16string_view strPunctuation = u"，。?？！!…";
  static constexpr char16_t Non_breaking_space = 0xA0;

  Ref<Text> textCom;  // the text on its object unless set

  void ModifyMesh(VertexStream& vh) override;

private:
  void OnEnable() override;
  void Update() override;

  Task RunPass();
  void InsertNextBreak();
  void ForgetBreaks();

  std::string replaceStr;      // the text as it was last made or accepted
  std::map<int, int> pullDic;  // the length of each shortened line
  bool isReplacing = false;
  bool hasChange = false;
};

}  // namespace gannet
