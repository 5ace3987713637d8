// The shown text of a caption too wide for its room: the folders of a path give way first, the
// outer ones first, so that what failed, the file's name, its record and why stay whole; where
// even that does not fit, the caption's end shows after "…". Widths here are counted in
// characters (code points), every character one unit wide, so each room below is the length of
// the text it is meant to hold.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/fitcaption.h"

namespace {

using platform::FitCaption;
using platform::FolderSpan;
using platform::PathFolders;

double Characters(std::string_view s) {
  double n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string Fit(std::string_view caption, double room) { return FitCaption(caption, room, Characters); }

const std::string kLine =
    "Output: no values - can't read file - /home/engineer/Documents/Velmora-5/data/hea.dat - "
    "record 1: Iw -2.475 is not above 0";
const std::string kHead = "Output: no values - can't read file - ";
const std::string kTail = "hea.dat - record 1: Iw -2.475 is not above 0";

struct FitCase {
  const char* what;
  double room;
  std::string shown;
};

TEST(FitCaption, TheFoldersGiveWayFirstOuterOnesFirstThenTheLineShowsItsEnd) {
  const std::string leastFolders = kHead + "…/" + kTail;  // 38 + 2 + 44 characters
  ASSERT_EQ(Characters(leastFolders), 84);
  const std::vector<FitCase> cases = {
      {"room for the whole line", Characters(kLine), kLine},
      {"more room than the line needs", 500, kLine},
      {"one character short of the whole", Characters(kLine) - 1,
       kHead + "…/engineer/Documents/Velmora-5/data/" + kTail},
      {"room for all but /home", Characters(kHead + "…/engineer/Documents/Velmora-5/data/" + kTail),
       kHead + "…/engineer/Documents/Velmora-5/data/" + kTail},
      {"room for two folders and a little more",
       Characters(kHead + "…/Velmora-5/data/" + kTail) + 5, kHead + "…/Velmora-5/data/" + kTail},
      {"room for the last folder", Characters(kHead + "…/data/" + kTail), kHead + "…/data/" + kTail},
      {"room for the file alone", 84, leastFolders},
      // 83: "…" and the last 82 characters of the 84.
      {"one short of the file alone", 83,
       "…tput: no values - can't read file - …/hea.dat - record 1: Iw -2.475 is not above 0"},
      // The end that begins at the folders' mark keeps that one mark: 1 + 45 characters, never
      // "……/hea.dat" (47). With one more character of room the blank before it shows after
      // the caption's own mark.
      {"room for the folders' mark and the file", 47, "…/hea.dat - record 1: Iw -2.475 is not above 0"},
      {"room for the folders' mark and the file, exactly", 46, "…/hea.dat - record 1: Iw -2.475 is not above 0"},
      {"room for the blank before the folders' mark", 48, "… …/hea.dat - record 1: Iw -2.475 is not above 0"},
      {"room for the file and after it", 45, "…hea.dat - record 1: Iw -2.475 is not above 0"},
      {"room for the record and why", 40, "…at - record 1: Iw -2.475 is not above 0"},
      {"room for why alone", 20, "….475 is not above 0"},
      {"room for the mark alone", 1, "…"},
      {"no room", 0, ""},
  };
  for (const FitCase& c : cases) {
    const std::string shown = Fit(kLine, c.room);
    EXPECT_EQ(shown, c.shown) << c.what << " (room " << c.room << ")";
    EXPECT_LE(Characters(shown), c.room) << c.what;
  }
}

TEST(FitCaption, ACaptionThatFitsOrNamesNoPathIsWholeOrShowsItsEnd) {
  EXPECT_EQ(Fit("Output ", 7), "Output ");
  EXPECT_EQ(Fit("", 0), "");
  // No path: the end shows.
  EXPECT_EQ(Fit("Output: no values - the dimensions do not form a section", 20),
            "… not form a section");
  // A value with a unit is no path: "kg/m3" follows no blank or " - " with its '/'.
  EXPECT_EQ(Fit("Output: no values - 7850 kg/m3 of Steel", 15), "…kg/m3 of Steel");
}

TEST(FitCaption, TheEndIsCutBetweenCharactersNeverInsideOne) {
  // "ü" and "ß" are two bytes each: a cut counted in characters keeps them whole.
  const std::string caption = "Ausgabe: keine Werte - Größe für Müller";
  EXPECT_EQ(Fit(caption, 12), "… für Müller");
  EXPECT_EQ(Fit(caption, 17), "…Größe für Müller");
  EXPECT_EQ(Fit("/home/jürgen/Bücher/Velmora/data/hea.dat - record 3", 33),
            "…/Velmora/data/hea.dat - record 3");
}

TEST(FitCaption, PathsOfEveryKindTheirFoldersEndAtTheLastSlashBeforeTheirSeparator) {
  struct PathCase {
    std::string caption;
    std::vector<std::string> folders;
  };
  const std::vector<PathCase> cases = {
      {kLine, {"/home/engineer/Documents/Velmora-5/data/"}},
      // A folder with blanks in its names.
      {"can't read file - /home/u/My Documents/Velmora 5/data/unp.dat - record 2: Iy 0 is not above 0",
       {"/home/u/My Documents/Velmora 5/data/"}},
      // A data folder named relative to the working folder.
      {"the size table holds no sizes - data/tables/unp.dat", {"data/tables/"}},
      // The material list, followed by ": ".
      {"no material list was read from /opt/velmora/data/mat.dat: Steel has no density",
       {"/opt/velmora/data/"}},
      // A '/' in the words after the path belongs to no folder.
      {"- /d/hea.dat - record 1: Iy/Iz 3 is more than its dimensions hold", {"/d/"}},
      // Two paths, and a file at the root.
      {"density 0 in file - /u/doc/beam.velm - no material list was read from /mat.dat: Steel",
       {"/u/doc/", "/"}},
      {"Output: no values - 7850 kg/m3 of Steel", {}},
      {"British profile PFC/CH", {}},
      // Folders whose names hold " - ": the path goes on to the file's name.
      {"can't read file - /home/u/Hall B - Client Meyer/Calculations - rev 2025/data/hea.dat - "
       "record 1: Iw -2.475 is not above 0",
       {"/home/u/Hall B - Client Meyer/Calculations - rev 2025/data/"}},

  };
  for (const PathCase& c : cases) {
    std::vector<std::string> folders;
    for (const FolderSpan& s : PathFolders(c.caption)) folders.push_back(c.caption.substr(s.begin, s.end - s.begin));
    EXPECT_EQ(folders, c.folders) << c.caption;
  }
}

TEST(FitCaption, AFolderWhoseNameHoldsADashGivesWayAsAnyOther) {
  const std::string caption =
      "Output: no values - can't read file - /home/u/Hall B - Client/Rev - 2/data/hea.dat - "
      "record 1: Iw -2.475 is not above 0";
  const std::string shown = kHead + "…/data/hea.dat - record 1: Iw -2.475 is not above 0";
  EXPECT_EQ(Fit(caption, Characters(shown)), shown);
  const std::string least = kHead + "…/hea.dat - record 1: Iw -2.475 is not above 0";
  EXPECT_EQ(Fit(caption, Characters(least)), least);
}

TEST(FitCaption, OfTwoPathsTheFirstGivesWayWhollyBeforeTheSecond) {
  const std::string caption = "a - /one/two/x.dat - b - /three/four/y.dat";  // 42 characters
  EXPECT_EQ(Fit(caption, 42), caption);
  EXPECT_EQ(Fit(caption, 41), "a - …/two/x.dat - b - /three/four/y.dat");
  EXPECT_EQ(Fit(caption, 37), "a - …/x.dat - b - /three/four/y.dat");
  EXPECT_EQ(Fit(caption, 34), "a - …/x.dat - b - …/four/y.dat");
  EXPECT_EQ(Fit(caption, 29), "a - …/x.dat - b - …/y.dat");
  EXPECT_EQ(Fit(caption, 24), "…- …/x.dat - b - …/y.dat");
  // The end from the first path's mark on: that mark alone stands before it.
  EXPECT_EQ(Fit(caption, 22), "…/x.dat - b - …/y.dat");
  // From the second path's mark on likewise.
  EXPECT_EQ(Fit(caption, 8), "…/y.dat");
}

}  // namespace
