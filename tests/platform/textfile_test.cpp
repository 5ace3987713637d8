// The program's text files: the one item reader (a blank, a comma and a line end end a number;
// an item that is not wholly a number is no number; a byte-order mark is no text), and whole-file
// reading that takes only regular files of a real size and never waits.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/textfile.h"

namespace fs = std::filesystem;
using platform::ItemReader;
using platform::NumberItem;

namespace {

// The numbers of a text read one item after another up to the first item that is not a number
// (its position in `bad`, -1 when every item read) or the end.
struct Numbers {
  std::vector<double> values;
  int bad = -1;
};
Numbers ReadNumbers(const std::string& text) {
  ItemReader r(text);
  Numbers n;
  for (;;) {
    const NumberItem item = r.Number();
    if (item.status == NumberItem::End) break;
    if (item.status == NumberItem::NotANumber) {
      n.bad = static_cast<int>(n.values.size());
      break;
    }
    n.values.push_back(item.value);
  }
  return n;
}

struct Folder {
  Folder() {
    path = fs::temp_directory_path() /
           ("velmora-textfile-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  std::string File(const std::string& name) const { return (path / name).string(); }
  fs::path path;
};

}  // namespace

// Every separator the program's files use gives the same two numbers.
TEST(ItemReader, BlankCommaTabAndLineEndEachEndANumber) {
  const char* texts[] = {
      "300,150",     "300 150",       "300\t150",     "300\r\n150",   "300\n150",
      "300\r150",    "300, 150",      "300 , 150",    "  300  \r\n  150  \r\n",
      "\"300\",\"150\"", "\"300\" 150", "\" 300 \"\r\n150\r\n", "300  \t 150,",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const Numbers n = ReadNumbers(text);
    EXPECT_EQ(n.bad, -1);
    EXPECT_EQ(n.values, (std::vector<double>{300, 150}));
  }
}

// The number forms a file may hold, and the items that are not wholly a number: no leading
// number of an item is taken, and nothing reads as 0.
TEST(ItemReader, AnItemIsTakenOnlyWhenItIsWhollyANumber) {
  struct Case {
    const char* text;
    std::vector<double> values;  // read before the first bad item
    int bad;                     // position of the bad item, -1: none
  };
  const Case cases[] = {
      {"7.1", {7.1}, -1},          {"-2.5", {-2.5}, -1},        {"+3", {3}, -1},
      {".5", {0.5}, -1},           {"5.", {5}, -1},             {"1E+05", {1e5}, -1},
      {"1.5e-3", {1.5e-3}, -1},    {"7,1", {7, 1}, -1},         {"12 15", {12, 15}, -1},
      {"abc", {}, 0},              {"300mm", {}, 0},            {"1.2.3", {}, 0},
      {"1e999", {}, 0},            {"nan", {}, 0},              {"inf", {}, 0},
      {"&H10", {}, 0},             {"1.5D+02", {150}, -1},       {"0x10", {}, 0},
      {"1d3", {1000}, -1},         {"1D", {}, 0},
      {"\"300 150\"", {}, 0},      {"\"300", {}, 0},            {"300,,150", {300}, 1},
      {",150", {}, 0},             {"300,\r\n150", {300}, 1},   {"300\r\n\r\n150", {300}, 1},
      {"300\r\n   \r\n150", {300}, 1},
      {"", {}, -1},                {"  ", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Numbers n = ReadNumbers(c.text);
    EXPECT_EQ(n.values, c.values);
    EXPECT_EQ(n.bad, c.bad);
  }
}

TEST(ItemReader, ANumberTellsWhetherItEndsItsLine) {
  ItemReader r("300 \r\n150 7\r\n8");
  EXPECT_TRUE(r.Number().endsLine);
  const NumberItem b = r.Number();
  EXPECT_EQ(b.value, 150);
  EXPECT_FALSE(b.endsLine) << "another item follows on its line";
  EXPECT_TRUE(r.Number().endsLine);
  EXPECT_TRUE(r.Number().endsLine) << "the end of the text ends the line";
  EXPECT_EQ(r.Number().status, NumberItem::End);
}

TEST(ItemReader, TextItemsLinesAndTheByteOrderMark) {
  ItemReader r("\xEF\xBB\xBF" "Hall 4, \"north\"\r\n\"Steel, S355\" 7850\r\nAlu , 2700\r\n\r\n\r\n");
  EXPECT_EQ(r.Line(), "Hall 4, \"north\"") << "a whole line, the mark dropped";
  EXPECT_EQ(r.Item(), "Steel, S355");
  EXPECT_EQ(r.Number().value, 7850) << "a blank after the closing quote separates";
  EXPECT_EQ(r.Item(), "Alu");
  EXPECT_EQ(r.Number().value, 2700);
  EXPECT_TRUE(r.SkipBlankLines());
  EXPECT_EQ(r.Item(), std::nullopt);
  ItemReader mark("\xEF\xBB\xBF" "512");
  EXPECT_EQ(mark.Number().value, 512);
}

// A quote that its line does not close ends at the line end, in a text item as in a numeric
// one, so the items of the next lines are read where they stand (a lost quote once took every
// line up to the next quote). A whole line keeps its quotes as they are.
TEST(ItemReader, AQuoteItsLineDoesNotCloseEndsAtTheLineEnd) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(end)));
    const std::string e = end;
    ItemReader r("\"Steel, S355  " + e + "7850" + e + "\"7850 " + e + "\"Alu\"" + e + "2700" + e + "\"Zinc");
    EXPECT_EQ(r.Item(), "Steel, S355") << "the rest of the line without its trailing blanks";
    EXPECT_TRUE(r.ItemUnclosed());
    EXPECT_EQ(r.ItemLine(), 1);
    NumberItem n = r.Number();
    EXPECT_EQ(n.status, NumberItem::Ok);
    EXPECT_EQ(n.value, 7850);
    EXPECT_EQ(n.line, 2);
    EXPECT_FALSE(r.ItemUnclosed());
    n = r.PeekNumber();
    EXPECT_EQ(n.status, NumberItem::NotANumber) << "a number whose quote is lost is damaged";
    EXPECT_TRUE(n.unclosed);
    EXPECT_TRUE(n.numeral);
    EXPECT_FALSE(r.ItemUnclosed()) << "a peek leaves the last item as it was";
    n = r.Number();
    EXPECT_EQ(n.status, NumberItem::NotANumber);
    EXPECT_TRUE(n.endsLine);
    EXPECT_FALSE(n.empty);
    EXPECT_EQ(n.line, 3);
    EXPECT_EQ(platform::ItemProblem(n), std::string("no closing quote"));
    EXPECT_TRUE(r.ItemUnclosed());
    EXPECT_EQ(r.Item(), "Alu");
    EXPECT_FALSE(r.ItemUnclosed());
    EXPECT_EQ(r.ItemLine(), 4);
    EXPECT_EQ(r.Number().value, 2700);
    EXPECT_EQ(r.Item(), "Zinc") << "the end of the text ends it too";
    EXPECT_TRUE(r.ItemUnclosed());
    EXPECT_EQ(r.Item(), std::nullopt);

    // A project or identification line keeps its quotes: a whole line is never cut at one.
    ItemReader doc("\"Hall 4" + e + "north \"A" + e + "300" + e);
    EXPECT_EQ(doc.Line(), "\"Hall 4");
    EXPECT_EQ(doc.Line(), "north \"A");
    EXPECT_FALSE(doc.ItemUnclosed());
    n = doc.Number();
    EXPECT_EQ(n.value, 300);
    EXPECT_EQ(n.line, 3);
  }
  ItemReader empty("\"\r\n5");
  EXPECT_EQ(empty.Item(), "");
  EXPECT_TRUE(empty.ItemUnclosed());
  EXPECT_EQ(empty.Number().value, 5);
}

// A text file holds no control character but TAB, LF and CR; bytes from 128 on (UTF-8, an 8-bit
// code page) are text.
TEST(ItemReader, ATextFileHoldsNoControlCharacters) {
  const struct {
    std::string text;
    bool isText;
  } cases[] = {
      {"", true},
      {"\"Steel\"\r\n7850\r\n", true},
      {"\"A\"\t7850\n\"B\"\r2700", true},
      {"\"Stahl \xC3\x9C\"\r\n7850", true},
      {"\"Stahl \xDC\"\r\n7850", true},
      {std::string("\"Steel\"\0\r\n7850", 14), false},
      {"\"Steel\"\x1A", false},
      {"\x01\x02", false},
      {"7850\x7F", false},
      {"\f7850", false},
      {std::string("\xFF\xFE\"\0S\0", 6), false},  // UTF-16
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(platform::IsText(c.text), c.isText);
  }
}

TEST(ReadWholeFile, ReadsARegularFileAndTellsAMissingOne) {
  Folder f;
  std::ofstream(f.File("a.velm"), std::ios::binary) << "512\r\n0\r\n";
  std::string text;
  EXPECT_EQ(platform::ReadWholeFile(f.File("a.velm"), text), platform::FileResult::Ok);
  EXPECT_EQ(text, "512\r\n0\r\n");
  EXPECT_EQ(platform::ReadWholeFile(f.File("none.velm"), text), platform::FileResult::NotFound);
  EXPECT_EQ(platform::ReadWholeFile(f.File("none/a.velm"), text), platform::FileResult::NotFound);
  EXPECT_EQ(platform::ReadWholeFile("", text), platform::FileResult::NotFound);
}

// A folder, a pipe without a writer and a device are refused at once (read, a pipe would hold
// the program for ever, /dev/zero fill the memory); so is a file larger than any real one. Each
// refusal says why.
TEST(ReadWholeFile, OnlyRegularFilesOfARealSizeAndNeverWaiting) {
  Folder f;
  std::string text = "kept";
  auto why = [&](const std::string& path) {
    std::string reason;
    EXPECT_EQ(platform::ReadWholeFile(path, text, &reason), platform::FileResult::Failed) << path;
    return reason;
  };
  EXPECT_EQ(why(f.path.string()), "not a regular file");
  ASSERT_EQ(::mkfifo(f.File("pipe.P31").c_str(), 0600), 0);
  {
    // Read on a thread of its own: a reader that waited for a writer would hang the test.
    auto read = std::async(std::launch::async, [&] { return why(f.File("pipe.P31")); });
    const bool returned = read.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    EXPECT_TRUE(returned) << "the read waits for a writer to the pipe";
    if (!returned) {
      // A writer releases the waiting reader, so that the thread can end.
      std::ofstream(f.File("pipe.P31")) << "x";
    }
    EXPECT_EQ(read.get(), "not a regular file");
  }
  EXPECT_EQ(why("/dev/zero"), "not a regular file");
  fs::create_symlink("/dev/zero", f.path / "zero.velm");
  EXPECT_EQ(why(f.File("zero.velm")), "not a regular file");
  fs::create_symlink("loop.velm", f.path / "loop.velm");
  EXPECT_EQ(why(f.File("loop.velm")), "a loop of symbolic links");
  EXPECT_EQ(text, "kept") << "a refused file gives no text";

  // A sparse file one byte beyond the limit takes no time to make and is refused unread; one
  // of exactly the limit is read.
  {
    std::ofstream(f.File("big.velm"), std::ios::binary) << "512";
  }
  fs::resize_file(f.path / "big.velm", platform::kMaxReadBytes + 1);
  EXPECT_EQ(why(f.File("big.velm")), "larger than 16 MB");
  fs::resize_file(f.path / "big.velm", platform::kMaxReadBytes);
  ASSERT_EQ(platform::ReadWholeFile(f.File("big.velm"), text), platform::FileResult::Ok);
  EXPECT_EQ(text.size(), platform::kMaxReadBytes);
  EXPECT_EQ(text.substr(0, 3), "512");

  // A file the user may not read (the administrator may read anything).
  std::ofstream(f.File("locked.velm"), std::ios::binary) << "512";
  fs::permissions(f.path / "locked.velm", fs::perms::none);
  if (::geteuid() != 0) {
    EXPECT_EQ(why(f.File("locked.velm")), "no permission to read it");
  }
}

// The line of each item, as a refusal names it: CR LF, LF and a lone CR each end a line; a
// missing item stands on the line after the last one (or on the last while it has no line end).
TEST(ItemReader, TellsTheLineOfEachItem) {
  ItemReader r("P\r\nI\r\n0,7850\n300 150\r\r\n\r\n12");
  EXPECT_EQ(*r.Line(), "P");
  EXPECT_EQ(r.ItemLine(), 1);
  EXPECT_EQ(*r.Line(), "I");
  EXPECT_EQ(r.ItemLine(), 2);
  for (int line : {3, 3, 4, 4}) EXPECT_EQ(r.Number().line, line);
  const NumberItem empty = r.Number();
  EXPECT_EQ(empty.status, NumberItem::NotANumber);
  EXPECT_TRUE(empty.empty);
  EXPECT_EQ(empty.line, 5) << "the lone CR ended line 4";
  EXPECT_EQ(platform::ItemProblem(empty), std::string("empty"));
  EXPECT_EQ(r.Number().status, NumberItem::NotANumber) << "the empty line 6";
  EXPECT_EQ(r.Number().line, 7);
  const NumberItem end = r.Number();
  EXPECT_EQ(end.status, NumberItem::End);
  EXPECT_EQ(end.line, 8);
  EXPECT_EQ(platform::ItemProblem(end), std::string("missing"));

  ItemReader closed("\xEF\xBB\xBF" "7850\r\n");
  EXPECT_EQ(closed.Number().line, 1);
  EXPECT_EQ(closed.Number().line, 2);
  ItemReader none("\xEF\xBB\xBF");
  EXPECT_EQ(none.Number().line, 1) << "a byte-order mark is no line";
  EXPECT_EQ(platform::OnLine(9, "not a number"), "line 9: not a number");
}

TEST(WriteFileSafely, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  Folder f;
  const std::string path = f.File("d.velm");
  std::ofstream(path, std::ios::binary) << "old";
  ASSERT_EQ(platform::WriteFileSafely(path, "512\r\n"), platform::FileResult::Ok);
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(path, text), platform::FileResult::Ok);
  EXPECT_EQ(text, "512\r\n");
  int entries = 0;
  for (const auto& e : fs::directory_iterator(f.path)) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(platform::WriteFileSafely(f.File("none/d.velm"), "x"), platform::FileResult::NotFound);
}
