// What a caption shows where its room is narrower than the caption: one rule, of no window
// system, that the front end's frames take for their captions. The caption of a frame is mostly
// a word or two; the long ones are failure lines ("Output: no values - can't read file -
// /home/u/Velmora/data/hea.dat - record 1: Iw -2.475 is not above 0"), where the file's name,
// its record and why matter and the folders around the file matter least.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The mark that stands for what gave way ("…", U+2026 in UTF-8).
inline constexpr std::string_view kElision = "\xE2\x80\xA6";

// The width of a text (UTF-8) as it is shown, in the room's unit.
using TextWidth = std::function<double(std::string_view)>;

// The folders of a path that a caption names, [begin, end) in bytes: from the path's first
// character up to and with the '/' before its file's name. A path begins at a '/' that starts
// the caption or follows a blank, or with a word after " - " that holds a '/' (a relative data
// folder); it runs up to the first " - ", ": " or "; " after it, or to the caption's end, and
// its folders end at its last '/'. A " - " in a folder's name is no end: where the name before
// it is no file's (no extension) and the words after it hold the next '/' before any other
// separator, the path goes on ("/u/Hall B - Client/data/hea.dat - record 1").
struct FolderSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool operator==(const FolderSpan&) const = default;
};
std::vector<FolderSpan> PathFolders(std::string_view caption);

// What the caption shows in `room`: the caption whole where it fits. Else the folders of the
// paths it names give way, the outer ones first and whole folders at a time, to "…"
// ("…/data/hea.dat", at the least "…/hea.dat"), the first path first: everything else (what
// failed, the file's name, its record, the value and why) stays whole. Where even that does not
// fit, the caption shows its end after one "…" (an end that begins at the folders' "…" shows
// that one alone; nothing where not even "…" fits).
std::string FitCaption(std::string_view caption, double room, const TextWidth& width);

}  // namespace platform
