# Debian's libraries. tools/packages.txt names the packages that bring them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Lua is the C++ build, so that its errors run destructors. Its modules are linked statically
# because their shared objects would pull in a second Lua.
add_library(Lua INTERFACE)
target_include_directories(Lua SYSTEM INTERFACE /usr/include/lua5.4)
foreach(part lpeg cjson socket mime c++)
  find_library(LUA_${part} liblua5.4-${part}.a REQUIRED)
  target_link_libraries(Lua INTERFACE ${LUA_${part}})
endforeach()

pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Archive REQUIRED IMPORTED_TARGET libarchive)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Re2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(Protobuf REQUIRED IMPORTED_TARGET protobuf)
pkg_check_modules(SqlCipher REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET egl glesv2)
pkg_check_modules(Gltf REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET
                  libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
