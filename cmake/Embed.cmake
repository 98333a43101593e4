# Writes the source file for gannet_embed.
set(entries "")
foreach(file ${FILES})
  cmake_path(GET file FILENAME name)
  file(READ ${file} text)
  string(APPEND entries "      {\"${name}\", R\"embedded(${text})embedded\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"platform/base/EmbeddedFile.h\"

namespace gannet {

std::span<const EmbeddedFile> ${FUNCTION}() {
  static constexpr EmbeddedFile FILES[] = {
${entries}  };
  return FILES;
}

}  // namespace gannet
")
