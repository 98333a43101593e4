#pragma once

#include "platform/ui/text/Text.h"

namespace gannet {

// A text whose best fit tries every size from the largest down, and shrinks its inline quads along
// with the font. A best fit that allows no size keeps the last layout.
class ShrinkText : public Text {
public:
  // Of the last mesh build.
  int VisibleLines = 0;

  // Gives every quad tag the size `quadSize` x `scale`. A `quadSize` that is not positive is taken
  // from the first tag; the one used is the result.
  virtual float FixQuadSize(std::string_view inputText, float quadSize, float scale,
                            std::string& outputText);

protected:
  void OnPopulateMesh(VertexStream& mesh) override;

  // The size that best fit chose over the largest; 1 when there was no fit.
  float mQuadScale = 1;

private:
  void _UseFitSettings();
};

}  // namespace gannet
