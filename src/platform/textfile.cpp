#include "platform/textfile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace platform {

FileResult ReadWholeFile(const std::string& path, std::string& text) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return FileResult::NotFound;
  if (std::filesystem::is_directory(path, ec)) return FileResult::Failed;
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileResult::Failed;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return FileResult::Failed;
  text = s.str();
  return FileResult::Ok;
}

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
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return FileResult::Failed;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(tmp, ec);
      return FileResult::Failed;
    }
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
  return FileResult::Ok;
}

std::optional<std::string> ItemReader::Line() {
  if (AtEnd()) return std::nullopt;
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

std::optional<std::string> ItemReader::Item() {
  // Blanks in front of an item are skipped; an empty line is an empty item.
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  if (AtEnd()) return std::nullopt;
  std::string item;
  if (text_[pos_] == '"') {
    std::size_t close = text_.find('"', pos_ + 1);
    std::size_t stop = close == std::string::npos ? text_.size() : close;
    item = text_.substr(pos_ + 1, stop - pos_ - 1);
    pos_ = close == std::string::npos ? text_.size() : close + 1;
    // Skip to the separator after the closing quote.
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n')
      ++pos_;
  } else {
    std::size_t stop = text_.find_first_of(",\r\n", pos_);
    if (stop == std::string::npos) stop = text_.size();
    item = text_.substr(pos_, stop - pos_);
    pos_ = stop;
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
  }
  // Consume one separator: a comma, or a line end.
  if (pos_ < text_.size()) {
    if (text_[pos_] == ',') {
      ++pos_;
    } else if (text_[pos_] == '\r') {
      ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
      ++pos_;
    }
  }
  return item;
}

}  // namespace platform
