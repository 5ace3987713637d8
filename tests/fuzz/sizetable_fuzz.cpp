// The size-table loaders on any bytes: the binary loader and the text-table loader never
// store outside their table, and the text loader never reports more rows than the table has.
// The same bytes are then the table file of one of the old series (the first byte chooses it):
// its loader fills only the records and values of its layout (DIPEX 24 x 10, DIMEL, DIP and
// DIMAX 33 x 10, INP-old 23 x 9, the old angles 62 x 9 and 62 x 13), its list is filled from
// whatever was read, and rows of its table and just outside it are computed and
// shown (the rows about the end of the list and a few the bytes choose): a row the list does
// not offer fails its recalculation, and no row crashes or shows a value that is no number.
// The same bytes are also the ship-angle table: no record that is not finite and positive
// where a size must be is listed or computed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "app/application.h"
#include "database/p11bas.h"
#include "database/p81bas.h"
#include "database/p82bas.h"
#include "database/p83bas.h"
#include "database/p84bas.h"
#include "database/p85bas.h"
#include "database/p86bas.h"
#include "database/p87bas.h"
#include "stiffened/p52bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "platform/fake/fake_platform.h"
#include "shell/recalc.h"
#include "systems.h"

namespace {

// One old series: its table file, layout, list and input block.
struct OldSeries {
  int code;
  const char* file;
  int records, values, listed;
  std::span<float> (*cells)(shell::SizeTables&);
  std::size_t rows, columns;
  int16_t& (*index)(shell::InputBlocks&);
  const dbwindow::WindowSpec& (*window)();
};

template <std::size_t R, std::size_t C>
std::span<float> Cells(shell::SizeTable<R, C>& t) {
  return {t.front().data(), R * C};
}
template <class Table>
constexpr std::size_t kRowsOf = sizeof(Table::rows) / sizeof(Table::rows[0]);
template <class Table>
constexpr std::size_t kColumnsOf = sizeof(Table::rows[0]) / sizeof(float);

#define VELMORA_OLD(code, file, records, values, listed, table, ns)                          \
  OldSeries {                                                                                 \
    code, file, records, values, listed, [](shell::SizeTables& t) { return Cells(t.table); }, \
        kRowsOf<decltype(shell::SizeTables::table)>,                                          \
        kColumnsOf<decltype(shell::SizeTables::table)>,                                       \
        [](shell::InputBlocks& in) -> int16_t& { return in.p##code.SizeIndex; }, ns::Window  \
  }

const OldSeries kOld[] = {
    VELMORA_OLD(81, "dipex.dat", 24, 10, 24, DIPEX, p81bas),
    VELMORA_OLD(82, "dimel.dat", 33, 10, 32, DIMEL, p82bas),
    VELMORA_OLD(83, "dip.dat", 33, 10, 32, DIP, p83bas),
    VELMORA_OLD(84, "dimax.dat", 33, 10, 32, DIMAX, p84bas),
    VELMORA_OLD(85, "inp_old.dat", 23, 9, 23, INPOld, p85bas),
    VELMORA_OLD(86, "l1_old.dat", 62, 9, 62, L1Old, p86bas),
    VELMORA_OLD(87, "l2_old.dat", 62, 13, 62, L2Old, p87bas),
};

#undef VELMORA_OLD

// The whole program on the platform fakes, its data folder a folder of its own.
struct World {
  World()
      : folder((std::filesystem::temp_directory_path() /
                ("velmora-fuzz-data-" + std::to_string(getpid())))
                   .string()),
        app(fake) {
    std::filesystem::create_directories(folder);
    velmora::StartOptions o;
    o.programFolder = "/nonexistent";
    o.dataFolder = folder + "/";
    app.Start(o);
  }
  std::string folder;
  platform::FakePlatform fake;
  app::Application app;
};

void OldSeriesOn(const uint8_t* data, size_t size, const OldSeries& s) {
  static World w;
  shell::Program& p = w.app.program();
  {
    std::ofstream out(w.folder + "/" + s.file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::span<float> cells = s.cells(p.Tables);
  std::fill(cells.begin(), cells.end(), 0.0f);
  p.registry.Find(s.code)->loadTables(p);
  // Only the records and values of the layout are filled, and no more than the file holds.
  const std::size_t whole = size / (4 * static_cast<std::size_t>(s.values));
  for (std::size_t r = 0; r < s.rows; ++r)
    for (std::size_t c = 0; c < s.columns; ++c)
      if (cells[r * s.columns + c] != 0 &&
          (c == 0 || c > static_cast<std::size_t>(s.values) ||
           r >= static_cast<std::size_t>(s.records) || r > whole))
        std::abort();
  p.Document.CurrentType = static_cast<int16_t>(s.code);
  s.window().fill(p);
  // The rows about the end of the list and beyond the table, and rows the bytes choose.
  std::vector<long long> rows = {-1, 0, s.listed - 1, s.listed, static_cast<long long>(s.rows)};
  for (std::size_t k = 0; k < 6 && k < size; ++k)
    rows.push_back(static_cast<long long>(data[size - 1 - k] % (s.rows + 1)));
  for (long long i : rows) {
    s.index(p.Inputs) = static_cast<int16_t>(i);
    velmorabas::Recalculate(p);
    const bool failed = p.Document.RecalcFailed[static_cast<std::size_t>(s.code)];
    if ((i < 0 || i >= s.listed) && !failed) std::abort();
    if (failed) continue;
    const shell::Results& R = p.Results;
    for (double v : {R.Ax, R.Ay, R.Az, R.Iy, R.Iz, R.Ix, R.iy, R.iz, R.Wey1, R.Wez1, R.Weight,
                     R.PerimeterArea})
      if (!std::isfinite(v)) std::abort();
  }
}

// The same bytes as the ship-angle table, read by the ship angle and by the plate with an
// angle: every listed row is a record of finite sizes above 0 and radii of 0 or more, a row
// the list does not offer fails its recalculation, and a computed row shows only numbers.
void ShipAnglesOn(const uint8_t* data, size_t size) {
  static World w;
  shell::Program& p = w.app.program();
  {
    std::ofstream out(w.folder + "/l3.dat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  for (int code : {11, 52}) {
    p11bas::Table& table = code == 11 ? p.Tables.L3 : p.Tables.PlateL3;
    for (auto& row : table) row.fill(0.0f);
    p.Document.CurrentType = static_cast<int16_t>(code);
    if (code == 11) {
      p11bas::LoadShipAngles(p, table);
      p11bas::FillSizeList(p);
    } else {
      p52bas::FillSizeList(p);  // its load reads its own copy
    }
    const std::vector<sizetable::Entry> listed = p11bas::ShipAngleEntries(p, table).entries;
    std::vector<bool> offered(tablelayouts::kL3.records, false);
    for (const sizetable::Entry& e : listed) {
      const auto& row = table[static_cast<std::size_t>(e.row)];
      if (!sizetable::RecordFault(tablelayouts::kL3.values,
                                  std::span<const float>(row.data() + 1, tablelayouts::kL3.values.size()))
               .empty())
        std::abort();
      offered[static_cast<std::size_t>(e.row)] = true;
    }
    int16_t& index = code == 11 ? p.Inputs.p11.SizeIndex : p.Inputs.p52.SizeIndex;
    for (int i = -1; i <= tablelayouts::kL3.records; ++i) {
      index = static_cast<int16_t>(i);
      velmorabas::Recalculate(p);
      const bool failed = p.Document.RecalcFailed[static_cast<std::size_t>(code)];
      const bool isOffered = i >= 0 && i < tablelayouts::kL3.records && offered[static_cast<std::size_t>(i)];
      if (!isOffered && !failed) std::abort();
      if (failed) continue;
      const shell::Results& R = p.Results;
      for (double v : {R.Ax, R.Ay, R.Az, R.Iy, R.Iz, R.Ix, R.iy, R.iz, R.Weight, R.PerimeterArea})
        if (!std::isfinite(v)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("velmora-fuzz-table-" + std::to_string(getpid()))).string();
  if (size < 3) return 0;
  const std::size_t rows = 1 + data[0] % 40, columns = 1 + data[1] % 24;
  const int mode = data[2];
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 3), static_cast<std::streamsize>(size - 3));
  }
  // The table sits between two guard zones that must stay untouched.
  constexpr std::size_t kGuard = 64;
  constexpr float kMark = -12345.5f;
  std::vector<float> cells(rows * columns + 2 * kGuard, kMark);
  std::span<float> table(cells.data() + kGuard, rows * columns);
  // A layout of the bytes' choosing: binary records or rows of numbers in text, each value a
  // size, a radius, a signed value or one no operation reads, in turn.
  const bool binary = mode & 1;
  // A text table's row limit by the last byte: small limits put lines past them.
  const int records = binary ? (mode >> 1) % 60 : 1 + data[size - 1] % 60;
  const std::size_t values = binary ? 1 + (mode >> 3) % 24 : 1 + (mode >> 1) % 24;
  static constexpr sizetable::Rule kRules[] = {sizetable::Rule::Size, sizetable::Rule::ZeroOrSize,
                                               sizetable::Rule::Signed, sizetable::Rule::Unread};
  std::vector<sizetable::Column> layoutColumns;
  for (std::size_t k = 0; k < values; ++k)
    layoutColumns.push_back({"v", kRules[(k + static_cast<std::size_t>(mode >> 6)) % 4],
                             static_cast<int>(k % 7), k % 3 ? 1.0 : 1e4});
  const sizetable::Layout layout{"table.dat",
                                 binary ? sizetable::Format::Binary : sizetable::Format::Numbers,
                                 records, layoutColumns};
  const sizetable::FileRecords read = sizetable::ReadRecords(fuzz::Systems().point(), path, layout);
  const int n = sizetable::Store(read, table, rows, columns);
  if (n < 0 || static_cast<std::size_t>(n) > rows || n > records) std::abort();
  // A refused file notes no line past its rows; a text table's records keep their texts and
  // the lines they begin on, from 1 and never falling (two rows may share a line); a binary
  // table's records have no lines.
  if ((!read.file.refusal.empty() && !read.file.pastRows.empty()) ||
      (!binary && (read.written.size() != read.records.size() ||
                   read.lines.size() != read.records.size())) ||
      (binary && !read.lines.empty()))
    std::abort();
  for (std::size_t r = 0; r < read.lines.size(); ++r)
    if (read.lines[r] < 1 || (r > 0 && read.lines[r] < read.lines[r - 1])) std::abort();
  for (std::size_t i = 0; i < kGuard; ++i)
    if (cells[i] != kMark || cells[cells.size() - 1 - i] != kMark) std::abort();
  // Every damaged record is a row of zeros, and every record that is not (a record of zeros is
  // an empty place, no damage) is a size by its layout.
  for (std::size_t r = 0; r < static_cast<std::size_t>(n); ++r) {
    const std::span<const float> row = table.subspan(r * columns, columns);
    const std::vector<float>& record = read.records[r];
    if (read.file.damaged.count(static_cast<int>(r))) {
      if (!std::all_of(row.begin() + 1, row.end(), [](float v) { return v == 0; })) std::abort();
    } else if (!std::all_of(record.begin(), record.end(), [](float v) { return v == 0; }) &&
               (record.size() != values || !sizetable::RecordFault(layoutColumns, record).empty())) {
      std::abort();
    }
  }
  // The messages name at most the first few damaged records; the others are counted.
  const std::string named = sizetable::DamagedRecords(read.file);
  std::size_t namedRecords = 0;
  for (std::size_t at = named.find("record "); at != std::string::npos; at = named.find("record ", at + 1))
    ++namedRecords;
  if (namedRecords > sizetable::kNamedDamaged || (namedRecords == 0) != read.file.damaged.empty())
    std::abort();
  OldSeriesOn(data + 3, size - 3, kOld[data[0] % std::size(kOld)]);
  ShipAnglesOn(data + 3, size - 3);
  return 0;
}
