#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lists of files come in two forms: a JSON array of {"path", "md5"}, and the records "name,md5"
// joined by ";".
namespace gannet {

struct FileRecord {
  std::string name;
  std::string md5;
};

using FileList = std::vector<FileRecord>;

// Each raises a FormatException for a list with any fault.
FileList ParseFileList(std::string_view text);
FileList ParseJsonFileList(std::string_view text);

// Never raises: what cannot be read is logged and left out.
FileList SalvageFileList(std::string_view text);

// In the record form.
std::string FormatFileList(const FileList& list);

// Whether the text can stand as one field of a record.
bool FitsInRecord(std::string_view field);

}  // namespace gannet
