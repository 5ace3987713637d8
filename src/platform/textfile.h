// Files of the program's own formats: whole-file reading, safe writing, and the item readers
// of the document file, the legacy per-type files and the material list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileResult { Ok, NotFound, Failed };

// The largest file the program reads: documents, legacy files, size tables and the material
// list are a few kilobytes; nothing real comes near it.
inline constexpr std::size_t kMaxReadBytes = 16u * 1024u * 1024u;

// Reads the whole file into text. NotFound when it does not exist, Failed when it exists but
// cannot be read, is no regular file (a folder, a pipe, a device) or is larger than
// kMaxReadBytes; *why then says which in a few words ("not a regular file", "larger than
// 16 MB", "no permission to read it"). Opening never waits (a pipe with no writer is refused
// at once).
FileResult ReadWholeFile(const std::string& path, std::string& text, std::string* why = nullptr);

// Reads at most the first `count` bytes of a file (all of a shorter one) into bytes, whatever
// its size: the bytes after them are never read. NotFound and Failed as ReadWholeFile gives
// them, but for the size.
FileResult ReadFileStart(const std::string& path, std::size_t count, std::string& bytes,
                         std::string* why = nullptr);

// Writes text to a temporary file in the target's folder, flushes it to the disk and renames
// it over the target, so a failed write (or a power cut) never destroys the previous file:
// the temporary file is removed again whatever fails. NotFound when the folder does not
// exist. A write beyond the process's file-size limit fails like a full disk once
// KeepRunningAtFileSizeLimit has run.
// A symbolic link is followed: the file it names is replaced (the link stays a link). An
// existing target that is read-only (no write permission, or none to write it for anyone)
// is not replaced (Failed); the new file keeps the permissions of the one it replaces.
FileResult WriteFileSafely(const std::string& path, const std::string& text);

bool FileExists(const std::string& path);

// A write beyond the file-size limit of the process (ulimit -f) would end the program with
// SIGXFSZ; from this call on such a write fails as a full disk does, and the save that made it
// says so. Called once at the start of every program that saves files.
void KeepRunningAtFileSizeLimit();

// Creates a folder with its missing parents; true when it exists afterwards.
bool MakeFolder(const std::string& path);

// The folder part of a path ("/a/b/c.velm" -> "/a/b"), empty when there is none.
std::string FolderOf(const std::string& path);

// A numeric item of a file, as ItemReader::Number reads it.
struct NumberItem {
  enum Status {
    Ok,
    End,         // no item left: the text ends
    NotANumber,  // empty (an empty line, nothing between two commas), or not wholly a number
  };
  Status status = End;
  double value = 0;
  bool endsLine = false;  // a line end (or the end of the text) follows the item
  bool empty = false;     // NotANumber: nothing stands there (an empty line, ",,")
  bool unclosed = false;  // NotANumber: a quote its line does not close (the item ended at
                          // the line end)
  bool numeral = false;   // its text is wholly a number (also where its quote is not closed)
  bool whole = false;     // Ok: its text is a whole number ("3", "3.0", "3E0"; not "2.7" or
                          // "1E-50")
  int line = 0;           // the item's line from 1 (End: the line the item would stand on:
                          // the last one after a comma or a line end, else the next)
  std::string text;       // the item as written, without its quotes (End: empty)
};

// What is wrong with a numeric item that is not Ok, in the words of a refusal ("line 9: not a
// number"): "missing" (the text ends before it), "empty", "no closing quote" or "not a number".
const char* ItemProblem(const NumberItem& n);
// The place and reason of a refusal as the messages give it: "line 9: not a number".
std::string OnLine(int line, const std::string& reason);

// True when text can be a file of the program's text formats: it holds no control character
// but TAB, LF and CR (no NUL, no other byte below 32, no DEL). Bytes of 128 and above are
// taken (UTF-8 or an 8-bit code page alike).
bool IsText(std::string_view text);

// The one reader of the program's text files (documents, legacy per-type files, text size
// tables, the material list): whole lines, text items and numeric items. A UTF-8 byte-order
// mark at the start is no part of the text.
class ItemReader {
 public:
  explicit ItemReader(std::string text);
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The next line without its line end (CR LF, LF or CR); nullopt at the end of the file.
  std::optional<std::string> Line();
  // The next text item of a list separated by commas or line ends: blanks in front are
  // skipped (an empty line or nothing between two commas is an empty item), a quoted item is
  // taken without its quotes (up to the closing quote, then its blanks and one comma or line
  // end; "\"Steel\" 7850" is two items), an unquoted one up to the next comma or line end
  // with its trailing blanks removed. A quote that its line does not close ends at the line
  // end (the item is the rest of the line without its trailing blanks; ItemUnclosed tells),
  // so a lost quote never takes the lines after it. nullopt at the end.
  std::optional<std::string> Item();
  // The next numeric item. Blanks and tabs in front are skipped; a quoted item is taken
  // without its quotes (one its line does not close is the rest of the line and NotANumber,
  // `unclosed` set); an unquoted one runs up to the next blank, tab, comma or line end,
  // so a blank ends a number as a comma or a line end does ("12 15" is two items). After the
  // item its blanks, then one comma or one line end, are passed over. The item must be wholly
  // a number with "." as the decimal point (optional sign, digits with at most one point,
  // optional exponent: E or D in either case, optional sign, digits) within the double
  // range; "300mm", "1,5" read as one item, "nan", "1e999" and the empty item are NotANumber.
  NumberItem Number();
  // The next numeric item as Number reads it, left unread.
  NumberItem PeekNumber();
  // Passes over blanks, tabs and line ends (blank lines between the rows of a table); true
  // when nothing else is left.
  bool SkipBlankLines();
  // True when the next item is quoted (blanks in front of it passed over).
  bool NextIsQuoted() const;
  // True when the item read last by Item or Number opened a quote that its line does not
  // close.
  bool ItemUnclosed() const { return unclosed_; }
  // The line (from 1) of the item read last by Line, Item or Number.
  int ItemLine() const { return LineAt(itemStart_); }
  // The line (from 1) that the next item would stand on.
  int NextLine() const;

 private:
  void PassSeparator();
  // The end of a quoted item that opens at pos_: its closing quote, or its line end (or the
  // end of the text) when the line holds none (unclosed_ then set).
  std::size_t QuoteEnd();
  int LineAt(std::size_t pos) const;
  std::string text_;
  std::size_t start_ = 0;      // after a byte-order mark
  std::size_t pos_ = 0;
  std::size_t itemStart_ = 0;  // where the item read last began
  bool unclosed_ = false;      // the item read last has a quote its line does not close
  bool lineRead_ = false;     // the item read last is a whole line (Line)
  mutable std::size_t countedTo_ = 0;  // LineAt's place: the lines before it are counted
  mutable int countedLines_ = 1;
};

}  // namespace platform
