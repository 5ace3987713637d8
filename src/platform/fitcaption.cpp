#include "platform/fitcaption.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

constexpr std::string_view kPathEnds[] = {" - ", ": ", "; "};
constexpr std::string_view kAfterDash = " - ";

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Whether a path begins at byte i: a '/' at the caption's start or after a blank, or a word
// after " - " that holds a '/'.
bool PathBeginsAt(std::string_view caption, std::size_t i) {
  if (caption[i] == '/') return i == 0 || caption[i - 1] == ' ';
  if (caption[i] == ' ' || i < kAfterDash.size() ||
      caption.substr(i - kAfterDash.size(), kAfterDash.size()) != kAfterDash)
    return false;
  const std::size_t word = caption.find(' ', i);
  return caption.substr(i, word == std::string_view::npos ? word : word - i).find('/') !=
         std::string_view::npos;
}

// The first separator at or after `from` (the caption's end where none follows).
std::size_t NextSeparator(std::string_view caption, std::size_t from) {
  std::size_t end = caption.size();
  for (std::string_view separator : kPathEnds) end = std::min(end, caption.find(separator, from));
  return end;
}

// Whether the last name of the path before `end` is a file's: a name ending in an extension
// ("hea.dat", "beam.velm"; not "Velmora 5.1.2 tables").
bool EndsInFileName(std::string_view caption, std::size_t begin, std::size_t end) {
  const std::size_t slash = caption.substr(0, end).rfind('/');
  const std::size_t from = slash == std::string_view::npos || slash < begin ? begin : slash + 1;
  const std::string_view name = caption.substr(from, end - from);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
  for (char c : name.substr(dot + 1))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// The end of the path that begins at `begin`: its first separator after it, else the end. A
// " - " inside a folder's name ("Hall B - Client/data/hea.dat") is no end: after a name that
// is no file's, the path goes on where the words up to the next separator hold the next
// folder, a '/' inside them (not one that begins a path of its own).
std::size_t PathEnd(std::string_view caption, std::size_t begin) {
  std::size_t end = NextSeparator(caption, begin + 1);
  while (end < caption.size() && caption.substr(end, kAfterDash.size()) == kAfterDash &&
         !EndsInFileName(caption, begin, end)) {
    const std::size_t after = end + kAfterDash.size();
    const std::size_t next = NextSeparator(caption, after);
    const std::string_view words = caption.substr(after, next - after);
    const std::size_t slash = words.find('/');
    if (slash == std::string_view::npos || slash == 0 || words[slash - 1] == ' ') break;
    end = next;
  }
  return end;
}

// The caption's end after "…", as much of it as fits; nothing where not even "…" fits. An end
// that begins with the mark of folders that gave way ("…/unp.dat - record 1") shows that one
// mark alone: two in a row ("……/unp.dat") would stand for nothing more.
std::string EndOf(std::string_view text, double room, const TextWidth& width) {
  if (width(kElision) > room) return {};
  for (std::size_t from = 0; from <= text.size(); ++from) {
    if (from < text.size() && Continues(text[from])) continue;
    const std::string_view end = text.substr(from);
    std::string shown = end.starts_with(kElision) ? std::string(end)
                                                  : std::string(kElision) + std::string(end);
    if (width(shown) <= room) return shown;
  }
  return std::string(kElision);
}

}  // namespace

std::vector<FolderSpan> PathFolders(std::string_view caption) {
  std::vector<FolderSpan> spans;
  std::size_t i = 0;
  while (i < caption.size()) {
    if (!PathBeginsAt(caption, i)) {
      ++i;
      continue;
    }
    const std::size_t end = PathEnd(caption, i);
    const std::size_t last = caption.substr(0, end).rfind('/');
    if (last != std::string_view::npos && last >= i) spans.push_back({i, last + 1});
    i = end;
  }
  return spans;
}

std::string FitCaption(std::string_view caption, double room, const TextWidth& width) {
  if (width(caption) <= room) return std::string(caption);
  const std::vector<FolderSpan> spans = PathFolders(caption);
  // What stands for each path's folders: the folders whole until they give way.
  std::vector<std::string> folders;
  for (const FolderSpan& s : spans) folders.emplace_back(caption.substr(s.begin, s.end - s.begin));
  const auto shown = [&] {
    std::string text;
    std::size_t at = 0;
    for (std::size_t k = 0; k < spans.size(); ++k) {
      text += caption.substr(at, spans[k].begin - at);
      text += folders[k];
      at = spans[k].end;
    }
    text += caption.substr(at);
    return text;
  };
  for (std::size_t k = 0; k < spans.size(); ++k) {
    const FolderSpan& s = spans[k];
    // Whole folders give way, the outer ones first: "…" then stands before a '/'.
    for (std::size_t slash = caption.find('/', s.begin + 1); slash < s.end;
         slash = caption.find('/', slash + 1)) {
      folders[k] = std::string(kElision) + std::string(caption.substr(slash, s.end - slash));
      std::string text = shown();
      if (width(text) <= room) return text;
    }
  }
  return EndOf(shown(), room, width);
}

}  // namespace platform
