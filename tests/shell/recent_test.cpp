// The recent-file list keeps four paths in the per-user settings, newest first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "shell/recent.h"

namespace {

struct Recent : ProgramFixture {
  Recent() { Start(); }
  void Seed(std::vector<std::string> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
      fake.settingsStore.Set("Velmora", "Recent Files", "RecentFile" + std::to_string(i + 1),
                             entries[i]);
    velmorabas::LoadRecentFiles(p());
  }
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (int n = 1; n <= 4; ++n)
      out.push_back(fake.settingsStore.Get("Velmora", "Recent Files", "RecentFile" + std::to_string(n), ""));
    return out;
  }
  platform::Control& Item(int k) { return p().forms["velmora"].At("mnurecentfile", k); }
};

using V = std::vector<std::string>;

}  // namespace

TEST(RecentFiles, EmptyStoreShowsNoItems) {
  Recent r;
  velmorabas::LoadRecentFiles(r.p());
  for (int k = 0; k <= 4; ++k) EXPECT_FALSE(r.Item(k).visible()) << k;
}

TEST(RecentFiles, MenuShowsNumberedEntries) {
  Recent r;
  r.Seed({"/d/a.velm", "/d/b.velm"});
  EXPECT_TRUE(r.Item(0).visible());
  EXPECT_EQ(r.Item(1).text(), "1. /d/a.velm");
  EXPECT_EQ(r.Item(2).text(), "2. /d/b.velm");
  EXPECT_FALSE(r.Item(3).visible());
  EXPECT_EQ(velmorabas::RecentItemPath(r.p(), 2), "/d/b.velm");
}

TEST(RecentFiles, Sequences) {
  {
    Recent r;  // a new path in a full list drops entry 4
    r.Seed({"a", "b", "c", "d"});
    velmorabas::AddRecentFile(r.p(), "e");
    EXPECT_EQ(r.Entries(), (V{"e", "a", "b", "c"}));
  }
  {
    Recent r;  // the path of item 3 moves to the front, entry 4 stays
    r.Seed({"a", "b", "c", "d"});
    velmorabas::AddRecentFile(r.p(), "c");
    EXPECT_EQ(r.Entries(), (V{"c", "a", "b", "d"}));
  }
  {
    Recent r;  // saving twice puts the path in twice
    r.Seed({"a"});
    velmorabas::PushRecentFile(r.p(), "x");
    velmorabas::PushRecentFile(r.p(), "x");
    EXPECT_EQ(r.Entries(), (V{"x", "x", "a", ""}));
  }
  {
    Recent r;  // letter case counts
    r.Seed({"/d/A.velm", "b"});
    velmorabas::AddRecentFile(r.p(), "/d/a.velm");
    EXPECT_EQ(r.Entries(), (V{"/d/a.velm", "/d/A.velm", "b", ""}));
  }
  {
    Recent r;  // a list of two grows to three
    r.Seed({"a", "b"});
    velmorabas::AddRecentFile(r.p(), "n");
    EXPECT_EQ(r.Entries(), (V{"n", "a", "b", ""}));
  }
  {
    Recent r;  // choosing item 3 promotes it
    r.Seed({"a", "b", "c", "d"});
    velmorabas::MoveRecentFileToFront(r.p(), "c", 3);
    EXPECT_EQ(r.Entries(), (V{"c", "a", "b", "d"}));
  }
}
