#pragma once

namespace gannet {

class TypeRegistry;

void RegisterFontAndTextTypes(TypeRegistry& types);

// Adds the decoders of font files.
void InstallFonts();

}  // namespace gannet
