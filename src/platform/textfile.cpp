#include "platform/textfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/numtext.h"

namespace platform {

namespace {

// A failure of a read in the words of a refusal.
std::string ReadError(int error) {
  if (error == EACCES || error == EPERM) return "no permission to read it";
  if (error == ELOOP) return "a loop of symbolic links";
  std::string text = std::strerror(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return "cannot be read: " + text;
}

FileResult Refused(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return FileResult::Failed;
}

}  // namespace

namespace {

// Opens path without waiting (a pipe without a writer cannot hold the program) and only as a
// regular file: its descriptor and size, or -1 with the result that refuses it.
int OpenRegular(const std::string& path, std::uintmax_t& size, FileResult& result,
                std::string* why) {
  if (path.empty()) {
    result = FileResult::NotFound;
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) {
      result = FileResult::NotFound;
      return -1;
    }
    result = Refused(why, ReadError(error));
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    result = Refused(why, "not a regular file");
    return -1;
  }
  size = static_cast<std::uintmax_t>(st.st_size);
  return fd;
}

// Reads fd to its end, or up to `count` bytes, into bytes (closing fd); `limit` (when set)
// refuses a file that holds more. Empty on success, else why it failed.
std::string ReadOpen(int fd, std::size_t count, std::size_t limit, const char* tooLarge,
                     std::string& bytes) {
  char chunk[1 << 16];
  std::string failure;
  while (bytes.size() < count) {
    const std::size_t want = std::min(sizeof chunk, count - bytes.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failure = ReadError(errno);
      break;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      failure = tooLarge;
      break;
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return failure;
}

}  // namespace

FileResult ReadWholeFile(const std::string& path, std::string& text, std::string* why) {
  std::uintmax_t size = 0;
  FileResult result = FileResult::Ok;
  const int fd = OpenRegular(path, size, result, why);
  if (fd < 0) return result;
  constexpr const char* kTooLarge = "larger than 16 MB";
  static_assert(kMaxReadBytes == 16u * 1024u * 1024u, "the refusal names the limit");
  if (size > kMaxReadBytes) {
    ::close(fd);
    return Refused(why, kTooLarge);
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  // A file that grows while it is read is still held to the limit.
  std::string failure = ReadOpen(fd, SIZE_MAX, kMaxReadBytes, kTooLarge, bytes);
  if (!failure.empty()) return Refused(why, std::move(failure));
  text = std::move(bytes);
  return FileResult::Ok;
}

FileResult ReadFileStart(const std::string& path, std::size_t count, std::string& bytes,
                         std::string* why) {
  std::uintmax_t size = 0;
  FileResult result = FileResult::Ok;
  const int fd = OpenRegular(path, size, result, why);
  if (fd < 0) return result;
  std::string read;
  read.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, count)));
  std::string failure = ReadOpen(fd, count, SIZE_MAX, "", read);
  if (!failure.empty()) return Refused(why, std::move(failure));
  bytes = std::move(read);
  return FileResult::Ok;
}

void KeepRunningAtFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool MakeFolder(const std::string& path) {
  std::error_code ec;
  if (path.empty()) return false;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

namespace {

// The file a path names, its symbolic links followed (also a link to a file not yet made);
// the path itself when it is no link, empty for a loop of links.
std::filesystem::path LinkTarget(std::filesystem::path p) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (int hops = 0; hops < 40; ++hops) {
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    fs::path next = fs::read_symlink(p, ec);
    if (ec) return {};
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return {};
}

// True when an existing file may be replaced: the user may write it and it is not marked
// read-only for everyone (a read-only mark holds even for the administrator).
bool Writable(const std::filesystem::path& file, std::filesystem::perms mode) {
  using std::filesystem::perms;
  constexpr perms kAnyWrite = perms::owner_write | perms::group_write | perms::others_write;
  return (mode & kAnyWrite) != perms::none && ::access(file.c_str(), W_OK) == 0;
}

// Creates file (which must not exist), writes text and flushes it to the disk.
bool WriteAndFlush(const std::filesystem::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  return ok;
}

// Flushes a folder's entries (the rename into it), where the system allows it.
void FlushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileResult WriteFileSafely(const std::string& path, const std::string& text) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (path.empty()) return FileResult::NotFound;
  fs::path target = LinkTarget(path);
  if (target.empty()) return FileResult::Failed;
  fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return FileResult::NotFound;
  fs::file_status existing = fs::status(target, ec);
  bool exists = fs::exists(existing);
  if (exists && !fs::is_regular_file(existing)) return FileResult::Failed;
  if (exists && !Writable(target, existing.permissions())) return FileResult::Failed;

  std::random_device rd;
  fs::path tmp = folder / ("." + target.filename().string() + "." + std::to_string(rd()) + ".tmp");
  // The new file is on the disk before it takes the old one's place.
  if (!WriteAndFlush(tmp, text)) {
    fs::remove(tmp, ec);
    return FileResult::Failed;
  }
  if (exists) {
    fs::permissions(tmp, existing.permissions(), ec);
    if (ec) {
      fs::remove(tmp, ec);
      return FileResult::Failed;
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return FileResult::Failed;
  }
  FlushFolder(folder);
  return FileResult::Ok;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

ItemReader::ItemReader(std::string text) : text_(std::move(text)) {
  if (text_.starts_with(kByteOrderMark)) pos_ = start_ = itemStart_ = kByteOrderMark.size();
}

const char* ItemProblem(const NumberItem& n) {
  if (n.status == NumberItem::End) return "missing";
  if (n.unclosed) return "no closing quote";
  return n.empty ? "empty" : "not a number";
}

std::string OnLine(int line, const std::string& reason) {
  return "line " + std::to_string(line) + ": " + reason;
}

bool IsText(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
  });
}

int ItemReader::LineAt(std::size_t pos) const {
  // Line ends counted from the start of the text (CR LF, LF or CR is one), on from the place
  // asked for last: the items are asked for in file order.
  pos = std::min(pos, text_.size());
  if (pos < countedTo_) {
    countedTo_ = 0;
    countedLines_ = 1;
  }
  for (std::size_t i = countedTo_; i < pos; ++i) {
    if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n')))
      ++countedLines_;
  }
  countedTo_ = pos;
  return countedLines_;
}

int ItemReader::NextLine() const {
  std::size_t at = pos_;
  while (at < text_.size() && IsBlank(text_[at])) ++at;
  if (at < text_.size()) return LineAt(at);
  // At the end: after a whole line read without its line end, on the next line (a comma in
  // it is the line's text, no separator).
  if (lineRead_) return LineAt(text_.size()) + (text_.size() > start_ && !IsLineEnd(text_.back()) ? 1 : 0);
  // After a line end or a comma the item would stand where the text ends; after an item, on
  // the next line.
  std::size_t last = text_.size();
  while (last > start_ && IsBlank(text_[last - 1])) --last;
  const bool afterItem = last > start_ && !IsLineEnd(text_[last - 1]) && text_[last - 1] != ',';
  return LineAt(text_.size()) + (afterItem ? 1 : 0);
}

bool ItemReader::NextIsQuoted() const {
  std::size_t at = pos_;
  while (at < text_.size() && IsBlank(text_[at])) ++at;
  return at < text_.size() && text_[at] == '"';
}

std::optional<std::string> ItemReader::Line() {
  if (AtEnd()) return std::nullopt;
  itemStart_ = pos_;
  unclosed_ = false;
  lineRead_ = true;
  std::size_t end = text_.find_first_of("\r\n", pos_);
  std::string line = text_.substr(pos_, end == std::string::npos ? std::string::npos : end - pos_);
  if (end == std::string::npos) {
    pos_ = text_.size();
  } else {
    pos_ = end + 1;
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
  return line;
}

std::size_t ItemReader::QuoteEnd() {
  const std::size_t close = text_.find_first_of("\"\r\n", pos_ + 1);
  if (close != std::string::npos && text_[close] == '"') return close;
  unclosed_ = true;
  return close == std::string::npos ? text_.size() : close;
}

// One comma, or one line end (CR LF, LF or CR).
void ItemReader::PassSeparator() {
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == ',') {
    ++pos_;
  } else if (text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  } else if (text_[pos_] == '\n') {
    ++pos_;
  }
}

std::optional<std::string> ItemReader::Item() {
  // Blanks in front of an item are skipped; an empty line is an empty item.
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  if (AtEnd()) return std::nullopt;
  itemStart_ = pos_;
  std::string item;
  unclosed_ = false;
  lineRead_ = false;
  if (text_[pos_] == '"') {
    const std::size_t stop = QuoteEnd();
    item = text_.substr(pos_ + 1, stop - pos_ - 1);
    if (unclosed_) {
      // The rest of the line is the item; the line end after it is its separator.
      while (!item.empty() && IsBlank(item.back())) item.pop_back();
      pos_ = stop;
    } else {
      pos_ = stop + 1;
    }
    // Blanks after the closing quote belong to the item; anything else begins the next one.
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  } else {
    std::size_t stop = text_.find_first_of(",\r\n", pos_);
    if (stop == std::string::npos) stop = text_.size();
    item = text_.substr(pos_, stop - pos_);
    pos_ = stop;
    while (!item.empty() && IsBlank(item.back())) item.pop_back();
  }
  PassSeparator();
  return item;
}

NumberItem ItemReader::Number() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  NumberItem n;
  if (AtEnd()) {
    n.line = NextLine();
    return n;
  }
  itemStart_ = pos_;
  n.line = ItemLine();
  std::string_view item;
  const std::string_view all(text_);
  unclosed_ = false;
  lineRead_ = false;
  if (text_[pos_] == '"') {
    const std::size_t stop = QuoteEnd();
    item = all.substr(pos_ + 1, stop - pos_ - 1);
    pos_ = unclosed_ ? stop : stop + 1;
  } else {
    std::size_t stop = pos_;
    while (stop < text_.size() && !IsBlank(text_[stop]) && text_[stop] != ',' && !IsLineEnd(text_[stop]))
      ++stop;
    item = all.substr(pos_, stop - pos_);
    pos_ = stop;
  }
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  n.endsLine = pos_ >= text_.size() || IsLineEnd(text_[pos_]);
  PassSeparator();
  bool ok = false;
  n.value = ReadFileNumber(item, &ok, &n.whole);
  n.text = std::string(item);
  n.unclosed = unclosed_;
  n.numeral = ok;
  n.status = ok && !unclosed_ ? NumberItem::Ok : NumberItem::NotANumber;
  n.whole = n.whole && n.status == NumberItem::Ok;
  n.empty = n.status == NumberItem::NotANumber && !n.unclosed &&
            item.find_first_not_of(" \t") == std::string_view::npos;
  return n;
}

NumberItem ItemReader::PeekNumber() {
  const std::size_t pos = pos_, start = itemStart_;
  const bool unclosed = unclosed_, lineRead = lineRead_;
  const NumberItem n = Number();
  pos_ = pos;
  itemStart_ = start;
  unclosed_ = unclosed;
  lineRead_ = lineRead;
  return n;
}

bool ItemReader::SkipBlankLines() {
  while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
  return AtEnd();
}

}  // namespace platform
