#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/ui/text/Glyph.h"

namespace gannet {

// The outlines of one font file. They are scaled without hinting, so a glyph is read once and then
// measured at any size by arithmetic. A Font owns its face.
class FontFace {
public:
  // Throws when the bytes are not a scalable font.
  explicit FontFace(std::string fileBytes);
  ~FontFace();

  // The extent of a line above and below the baseline, as positive shares of the em.
  float Ascent() const;
  float Descent() const;

  // A character that the face lacks measures and draws as a hollow box; white space and control
  // characters have no ink.
  GlyphMetrics Measure(const GlyphKey& key);

  // Adds the glyph's coverage to `pixels`: zeroed rows of the measured width, bottom row first.
  void Rasterize(const GlyphKey& key, std::span<uint8_t> pixels);

private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace gannet
