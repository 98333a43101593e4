/*
 * Registers one decoder for three font suffixes; it builds a Font from the file's bytes and the
 * `fontSize` setting, or DEFAULT_SIZE when that is nil.
 */
#include "platform/assets/AssetDecoders.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/Types.h"

namespace gannet {
namespace {

void DecodeFont(AssetFile& file) {
  const Value settings = file.Settings();
  const Value& size = settings["fontSize"];
  file.Add(Create<Font>(file.Bytes(), size.IsNil() ? Font::DEFAULT_SIZE : size.AsInt()));
}

}  // namespace

void InstallFonts() {
  for (const char* suffix : {".ttf", ".otf", ".ttc"}) {
    AssetDecoders::Add(suffix, DecodeFont);
  }
}

}  // namespace gannet
