#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Whole-file operations on "/"-separated paths. Every failure is an IOException that names the
// path.
namespace gannet::files {

bool IsFile(std::string_view path);
bool IsFolder(std::string_view path);

// 0 when there is no such file.
int64_t Size(std::string_view path);

std::string Read(std::string_view path);
std::string ReadText(std::string_view path);

// These two create no folder.
void Write(std::string_view path, std::string_view bytes);
void Append(std::string_view path, std::string_view bytes);

// Creates the folder, writes beside the file and renames, so that a kill leaves either the old
// content or the new.
void WriteAtomically(std::string_view path, std::string_view bytes);

// Both create the folder of `to` and replace a file there, but only once the new one is whole.
void Move(std::string_view from, std::string_view to);
void Copy(std::string_view from, std::string_view to);

// Something missing is no error.
void Delete(std::string_view path);
void DeleteFolder(std::string_view path);

void CreateFolder(std::string_view path);
void CreateParentFolder(std::string_view path);
void MoveFolder(std::string_view from, std::string_view to);

// Full paths in sorted order.
std::vector<std::string> ListFiles(std::string_view folder, bool recursive);
std::vector<std::string> ListFolders(std::string_view folder, bool recursive);

// For "a/b.tar.gz": "a", "b.tar.gz", "b.tar" and ".gz".
std::string_view Parent(std::string_view path);
std::string_view Name(std::string_view path);
std::string_view Stem(std::string_view path);
std::string_view Extension(std::string_view path);

// Whether a name from outside, joined to a folder, is sure to stay inside that folder.
bool StaysInside(std::string_view relative);

}  // namespace gannet::files
