// Files of the program's own formats: whole-file reading, safe writing, and the item readers
// of the document file, the legacy per-type files and the material list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileResult { Ok, NotFound, Failed };

// Reads the whole file into text. NotFound when it does not exist, Failed when it exists but
// cannot be read.
FileResult ReadWholeFile(const std::string& path, std::string& text);

// Writes text to a temporary file in the target's folder and renames it over the target, so
// a failed write never destroys the previous file. NotFound when the folder does not exist.
// A symbolic link is followed: the file it names is replaced (the link stays a link). An
// existing target that is read-only (no write permission, or none to write it for anyone)
// is not replaced (Failed); the new file keeps the permissions of the one it replaces.
FileResult WriteFileSafely(const std::string& path, const std::string& text);

bool FileExists(const std::string& path);

// Creates a folder with its missing parents; true when it exists afterwards.
bool MakeFolder(const std::string& path);

// The folder part of a path ("/a/b/c.velm" -> "/a/b"), empty when there is none.
std::string FolderOf(const std::string& path);

// Reads a file item by item.
class ItemReader {
 public:
  explicit ItemReader(std::string text) : text_(std::move(text)) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The next line without its line end (CR LF, LF or CR); nullopt at the end of the file.
  std::optional<std::string> Line();
  // The next item of a list separated by commas or line ends: blanks in front are skipped
  // (an empty line or nothing between two commas is an empty item),
  // a quoted item is taken without its quotes (up to the closing quote), an unquoted one up
  // to the next comma or line end with its trailing blanks removed. nullopt at the end.
  std::optional<std::string> Item();

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace platform
