#include "shell/inputs.h"

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/checked.h"
#include "shell/block.h"
#include "shell/program.h"

namespace shell {
namespace {

constexpr int kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int kInt16Max = std::numeric_limits<int16_t>::max();

// The built-up rows, cut-out points and characteristic points that a change of the dimension
// unit rescales: those the windows can use. The last elements of the tables (and element 0)
// are never rescaled.
constexpr int kRescaledRows = 16;
constexpr int kRescaledCutOutPoints = 6;
constexpr int kRescaledCharPoints = 3;

// ---- Item helpers --------------------------------------------------------------------------

// The record counts of the tables a type's size indices name rows of (TypeRow::sizeRecords).
using Records = std::vector<int>;

// A row of a size list: 0 up to the last record of the type's table `table` (its position
// among the type's tables; for a text table, the last row the table can hold). A table whose
// count is not set takes no index.
void SizeIndex(BlockVisitor& v, int16_t& index, const Records& records, std::size_t table = 0) {
  v.Int(index, 0, (table < records.size() ? records[table] : 0) - 1);
}

// An on/off flag: any value is accepted; only the value the flag names (1 for a cut-out that
// is on) selects its branch.
void Flag(BlockVisitor& v, int16_t& flag) { v.Int(flag, kInt16Min, kInt16Max); }

// Element i of a built-up table; an index outside the table is a run-time fault.
template <class Array>
auto& At(Array& a, int i) {
  return a[platform::Index(i, a.size())];
}

// ---- Typed lengths, in the order of the document file --------------------------------------
// For these blocks the items after the texts (and after a size index, where there is one) are
// exactly the lengths that a change of the dimension unit rescales, so one list serves both.

template <class V> void Lengths(p20Input& b, V& v) { v.Single(b.h); v.Single(b.tw); }
template <class V> void Lengths(p21Input& b, V& v) { v.Single(b.b); }
template <class V> void Lengths(p22Input& b, V& v) { v.Single(b.h); v.Single(b.b); }
template <class V> void Lengths(p23Input& b, V& v) { v.Single(b.d); }

template <class V>
void Lengths(p31Input& b, V& v) {
  v.Single(b.h); v.Single(b.b); v.Single(b.tw); v.Single(b.tf);
}
template <class V>
void Lengths(p32Input& b, V& v) {
  v.Single(b.h); v.Single(b.b1); v.Single(b.b2); v.Single(b.tw); v.Single(b.tf1);
  v.Single(b.tf2);
}
template <class V>
void Lengths(p33Input& b, V& v) {
  v.Single(b.h); v.Single(b.b); v.Single(b.tw); v.Single(b.tf);
}
template <class V>
void Lengths(p34Input& b, V& v) {
  v.Single(b.h); v.Single(b.b); v.Single(b.a); v.Single(b.tw); v.Single(b.tf);
}
template <class V>
void Lengths(p36Input& b, V& v) {
  v.Single(b.h); v.Single(b.b); v.Single(b.a); v.Single(b.c); v.Single(b.tw); v.Single(b.tf1);
  v.Single(b.tf2);
}
template <class V>
void Lengths(p37Input& b, V& v) {
  v.Single(b.h); v.Single(b.b); v.Single(b.tw); v.Single(b.tf);
}
template <class V> void Lengths(p38Input& b, V& v) { v.Single(b.d); v.Single(b.t); }
template <class V>
void Lengths(p39Input& b, V& v) {
  v.Single(b.h); v.Single(b.b); v.Single(b.a); v.Single(b.tw); v.Single(b.tf);
}
template <class V>
void Lengths(p40Input& b, V& v) {
  v.Single(b.h); v.Single(b.b); v.Single(b.t1); v.Single(b.t2);
}
template <class V>
void Lengths(p41Input& b, V& v) {
  v.Single(b.h); v.Single(b.b1); v.Single(b.b2); v.Single(b.a); v.Single(b.c); v.Single(b.tw);
  v.Single(b.tf1); v.Single(b.tf2);
}
template <class V>
void Lengths(p42Input& b, V& v) {
  v.Single(b.h); v.Single(b.b1); v.Single(b.b2); v.Single(b.t); v.Single(b.r);
}

template <class V> void Lengths(p51Input& b, V& v) { v.Single(b.b1); v.Single(b.t1); }
template <class V> void Lengths(p52Input& b, V& v) { v.Single(b.b1); v.Single(b.t1); }
// The web offset a follows the flange thickness in the file.
template <class V>
void Lengths(p53Input& b, V& v) {
  v.Single(b.b1); v.Single(b.t1); v.Single(b.h); v.Single(b.b); v.Single(b.tw); v.Single(b.tf);
  v.Single(b.a);
}
template <class V> void Lengths(p54Input& b, V& v) { v.Single(b.b1); v.Single(b.t1); }
template <class V>
void Lengths(p55Input& b, V& v) {
  v.Single(b.b1); v.Single(b.t1); v.Single(b.h); v.Single(b.b); v.Single(b.tw); v.Single(b.tf);
}
template <class V> void Lengths(p56Input& b, V& v) { v.Single(b.b1); v.Single(b.t1); }
// The dimensions of both stiffener kinds (the T-bulb row index is no length).
template <class V>
void Lengths(p57Input& b, V& v) {
  v.Single(b.b1); v.Single(b.t1); v.Single(b.h); v.Single(b.b); v.Single(b.tw); v.Single(b.tf);
  v.Single(b.htb); v.Single(b.twtb);
}
template <class V>
void Lengths(p58Input& b, V& v) {
  v.Single(b.b1); v.Single(b.t1); v.Single(b.h); v.Single(b.b); v.Single(b.tw); v.Single(b.tf);
}
template <class V>
void Lengths(p59Input& b, V& v) {
  v.Single(b.b1); v.Single(b.t1); v.Single(b.h); v.Single(b.b); v.Single(b.tw); v.Single(b.tf);
}
template <class V>
void Lengths(p60Input& b, V& v) {
  v.Single(b.b1); v.Single(b.t1); v.Single(b.h); v.Single(b.t);
}
template <class V>
void Lengths(p61Input& b, V& v) {
  v.Single(b.b1); v.Single(b.t1); v.Single(b.h); v.Single(b.b); v.Single(b.t);
}
// The length a follows the thickness in the file.
template <class V>
void Lengths(p62Input& b, V& v) {
  v.Single(b.b1); v.Single(b.t1); v.Single(b.h); v.Single(b.b); v.Single(b.t); v.Single(b.a);
}

// ---- Box profile: two sets, the active one in the file --------------------------------------

template <class V>
void SymmetricBox(p35Input& b, V& v) {
  v.Single(b.h); v.Single(b.b); v.Single(b.a); v.Single(b.tw); v.Single(b.tf);
}
template <class V>
void UnsymmetricBox(p35Input& b, V& v) {
  v.Single(b.hUnsym); v.Single(b.b1Unsym); v.Single(b.b2Unsym); v.Single(b.aUnsym);
  v.Single(b.twUnsym); v.Single(b.tf1Unsym); v.Single(b.tf2Unsym);
}

void WalkBox(p35Input& b, BlockVisitor& v) {
  // A document older than the format marker holds the symmetric box without the flag.
  if (v.OlderDocument())
    b.Unsymmetric = 0;
  else
    v.PrintFormInt(b.Unsymmetric);
  if (b.Unsymmetric == 0)
    SymmetricBox(b, v);
  else
    UnsymmetricBox(b, v);
}

void RescaleBox(p35Input& b, DimensionVisitor& v) {
  SymmetricBox(b, v);
  UnsymmetricBox(b, v);
}

// ---- Reinforced profiles: the inputs of the chosen reinforcement kind ----------------------

template <class Block>
constexpr bool kHasKind3 = requires(Block b) { b.a3; };

template <class Block>
void RescaleReinforcement(Block& b, DimensionVisitor& v) {
  v.Single(b.hr0); v.Single(b.br0); v.Single(b.twr0); v.Single(b.tfr0);
  v.Single(b.hr1); v.Single(b.tr1);
  v.Single(b.hr2); v.Single(b.br2); v.Single(b.tr2);
  if constexpr (kHasKind3<Block>) {
    v.Single(b.a3); v.Single(b.tr3);
  }
}

// The kind of a reinforced type: 0 to 3 (0 to 2 for the type without box plates); a document
// with any other kind is refused, since no compute belongs to it.
template <class Block>
void WalkReinforcement(Block& b, BlockVisitor& v) {
  v.Int(b.Reinf, 0, kHasKind3<Block> ? 3 : 2);
  switch (b.Reinf) {
    case 0: v.Single(b.hr0); v.Single(b.br0); v.Single(b.twr0); v.Single(b.tfr0); break;
    case 1: v.Single(b.hr1); v.Single(b.tr1); break;
    case 2: v.Single(b.hr2); v.Single(b.br2); v.Single(b.tr2); break;
    case 3:
      if constexpr (kHasKind3<Block>) {
        v.Single(b.a3); v.Single(b.tr3);
      }
      break;
    default: break;
  }
}

// Kinds 0 and 1 (and 3, where the type has it) start alike in every reinforced type; kind 2
// is given per type.
template <class Block>
void ReinforcementDefaults(Block& b, float hr2, float br2, float tr2) {
  b.Reinf = 0;
  b.hr0 = 100; b.br0 = 200; b.tfr0 = 10; b.twr0 = 10;
  b.hr1 = 50; b.tr1 = 10;
  b.hr2 = hr2; b.br2 = br2; b.tr2 = tr2;
  if constexpr (kHasKind3<Block>) {
    b.a3 = 10; b.tr3 = 10;
  }
}

void WalkHeaHebIpeReinforced(p91Input& b, BlockVisitor& v, const Records& records) {
  v.Int(b.Series, 0, 2);  // HEA, HEB, IPE; no other series has a table
  switch (b.Series) {
    case 0: SizeIndex(v, b.SizeIndexHEA, records, 0); break;
    case 1: SizeIndex(v, b.SizeIndexHEB, records, 1); break;
    case 2: SizeIndex(v, b.SizeIndexIPE, records, 2); break;
    default: break;
  }
  WalkReinforcement(b, v);
}

void WalkIReinforced(p92Input& b, BlockVisitor& v) {
  v.Single(b.h); v.Single(b.b); v.Single(b.tw); v.Single(b.tf);
  WalkReinforcement(b, v);
}

void RescaleIReinforced(p92Input& b, DimensionVisitor& v) {
  v.Single(b.h); v.Single(b.b); v.Single(b.tw); v.Single(b.tf);
  RescaleReinforcement(b, v);
}

void WalkUnequalIReinforced(p93Input& b, BlockVisitor& v) {
  v.Single(b.h); v.Single(b.b1); v.Single(b.b2); v.Single(b.tw); v.Single(b.tf1);
  v.Single(b.tf2);
  WalkReinforcement(b, v);
}

void RescaleUnequalIReinforced(p93Input& b, DimensionVisitor& v) {
  v.Single(b.h); v.Single(b.b1); v.Single(b.b2); v.Single(b.tw); v.Single(b.tf1);
  v.Single(b.tf2);
  RescaleReinforcement(b, v);
}

// ---- British profiles with a choice of series ------------------------------------------------

// The series of a British type: one of the window's series buttons (a document with another
// series is refused, since no table belongs to it).
void WalkUbUcUbp(p101Input& b, BlockVisitor& v, const Records& records) {
  v.Int(b.Series, 1, 3);  // UB, UC, UBP
  switch (b.Series) {
    case 1: SizeIndex(v, b.SizeIndexUB, records, 0); break;
    case 2: SizeIndex(v, b.SizeIndexUC, records, 1); break;
    case 3: SizeIndex(v, b.SizeIndexUBP, records, 2); break;
    default: break;
  }
}

void WalkPfcCh(p103Input& b, BlockVisitor& v, const Records& records) {
  v.Int(b.Series, 1, 2);  // PFC, CH
  switch (b.Series) {
    case 1: SizeIndex(v, b.SizeIndexPFC, records, 0); break;
    case 2: SizeIndex(v, b.SizeIndexCH, records, 1); break;
    default: break;
  }
}

// ---- Plate with T or T-bulb ------------------------------------------------------------------

// The kind is 0 (a T given by its dimensions) or 1 (a T-bulb); the T-bulb row lies within the
// T-bulb table's rows, whatever the kind.
void WalkPlateWithTOrTBulb(p57Input& b, BlockVisitor& v, const Records& records) {
  v.Int(b.StiffenerKind, 0, 1);
  SizeIndex(v, b.TBIndex, records);
  Lengths(b, v);
}

// ---- Built-up from rectangles ----------------------------------------------------------------

// The windows hold 16 rows and 3 characteristic points: a count beyond them (or a section
// without rows) is refused, so that no count reaches past the grids and the point table.
void RowCount(BlockVisitor& v, int16_t& count) { v.Int(count, 1, kRescaledRows); }
void PointCount(BlockVisitor& v, int16_t& count) { v.Int(count, 0, kRescaledCharPoints); }

void WalkRectangles(p71Input& b, BlockVisitor& v) {
  RowCount(v, b.PartCount);
  PointCount(v, b.CpCount);
  for (int i = 1; i <= b.PartCount; ++i) {
    v.Single(At(b.b, i)); v.Double(At(b.h, i)); v.Single(At(b.Y, i)); v.Double(At(b.Z, i));
  }
  for (int j = 1; j <= b.CpCount; ++j) {
    v.Single(At(b.CpY, j)); v.Double(At(b.CpZ, j));
  }
}

void RescaleRectangles(p71Input& b, DimensionVisitor& v) {
  for (int i = 1; i <= kRescaledRows; ++i) {
    v.Single(At(b.b, i)); v.Double(At(b.h, i)); v.Single(At(b.Y, i)); v.Double(At(b.Z, i));
  }
  for (int j = 1; j <= kRescaledCharPoints; ++j) {
    v.Single(At(b.CpY, j)); v.Double(At(b.CpZ, j));
  }
}

// Three active rectangles form an I section 400 wide and 400 high with a 10 thick web; the
// other rows hold placeholders.
void RectanglesDefaults(p71Input& b) {
  b.PartCount = 3;
  b.CpCount = 0;
  struct Rect { float b; double h; float y; double z; };
  const Rect first[3] = {{400, 20, 0, 0}, {400, 20, 0, 380}, {10, 360, 195, 20}};
  for (int i = 1; i <= kRescaledRows; ++i) {
    Rect r = i <= 3 ? first[i - 1] : Rect{10, 360, 50.0f * i, 50.0 * i};
    At(b.b, i) = r.b; At(b.h, i) = r.h; At(b.Y, i) = r.y; At(b.Z, i) = r.z;
  }
  for (int j = 1; j <= kRescaledCharPoints; ++j) {
    At(b.CpY, j) = 0; At(b.CpZ, j) = 0;
  }
}

// ---- Built-up from strips --------------------------------------------------------------------

// A strip row: both y coordinates of its ends, then both z coordinates, then its thickness.
void WalkStrips(p72Input& b, BlockVisitor& v) {
  RowCount(v, b.StripCount);
  PointCount(v, b.CpCount);
  for (int i = 1; i <= b.StripCount; ++i) {
    v.Single(At(b.Y1, i)); v.Single(At(b.Y2, i)); v.Double(At(b.Z1, i)); v.Double(At(b.Z2, i));
    v.Single(At(b.t, i));
  }
  for (int j = 1; j <= b.CpCount; ++j) {
    v.Single(At(b.CpY, j)); v.Double(At(b.CpZ, j));
  }
}

void RescaleStrips(p72Input& b, DimensionVisitor& v) {
  for (int i = 1; i <= kRescaledRows; ++i) {
    v.Single(At(b.Y1, i)); v.Single(At(b.Y2, i)); v.Double(At(b.Z1, i)); v.Double(At(b.Z2, i));
    v.Single(At(b.t, i));
  }
  for (int j = 1; j <= kRescaledCharPoints; ++j) {
    v.Single(At(b.CpY, j)); v.Double(At(b.CpZ, j));
  }
}

void StripsDefaults(p72Input& b) {
  b.StripCount = 3;
  b.CpCount = 0;
  struct Strip { float y1; double z1; float y2; double z2; float t; };
  const Strip first[3] = {{0, 10, 400, 10, 20}, {0, 410, 400, 410, 20}, {0, 5, 400, 410, 20}};
  for (int i = 1; i <= kRescaledRows; ++i) {
    Strip s = i <= 3 ? first[i - 1] : Strip{50.0f * i + 10, 50.0 * i, 100, 50.0 * i, 10};
    At(b.Y1, i) = s.y1; At(b.Z1, i) = s.z1; At(b.Y2, i) = s.y2; At(b.Z2, i) = s.z2;
    At(b.t, i) = s.t;
  }
  for (int j = 1; j <= kRescaledCharPoints; ++j) {
    At(b.CpY, j) = 0; At(b.CpZ, j) = 0;
  }
}

// ---- Built-up polygon ------------------------------------------------------------------------

// Both cut-out counts are in the file whether or not the cut-out is on; a cut-out's points
// only when it is on. The counts are those the window can hold: an outer line of 3 to 16
// points, cut-outs of 3 to 6, up to 3 characteristic points; a file with any other count is
// refused before its points are read.
void WalkPolygon(p73Input& b, BlockVisitor& v) {
  v.Int(b.PointCount, 3, kRescaledRows);
  v.Int(b.CutOut1Count, 3, kRescaledCutOutPoints);
  v.Int(b.CutOut2Count, 3, kRescaledCutOutPoints);
  PointCount(v, b.CpCount);
  Flag(v, b.CutOut1On);
  Flag(v, b.CutOut2On);
  for (int i = 1; i <= b.PointCount; ++i) {
    v.Double(At(b.Y1, i)); v.Double(At(b.Z1, i));
  }
  if (b.CutOut1On == 1)
    for (int k = 1; k <= b.CutOut1Count; ++k) {
      v.Double(At(b.CutOut1Y, k)); v.Double(At(b.CutOut1Z, k));
    }
  if (b.CutOut2On == 1)
    for (int k = 1; k <= b.CutOut2Count; ++k) {
      v.Double(At(b.CutOut2Y, k)); v.Double(At(b.CutOut2Z, k));
    }
  for (int j = 1; j <= b.CpCount; ++j) {
    v.Double(At(b.CpY, j)); v.Double(At(b.CpZ, j));
  }
}

void RescalePolygon(p73Input& b, DimensionVisitor& v) {
  for (int i = 1; i <= kRescaledRows; ++i) {
    v.Double(At(b.Y1, i)); v.Double(At(b.Z1, i));
  }
  for (int k = 1; k <= kRescaledCutOutPoints; ++k) {
    v.Double(At(b.CutOut1Y, k)); v.Double(At(b.CutOut1Z, k));
    v.Double(At(b.CutOut2Y, k)); v.Double(At(b.CutOut2Z, k));
  }
  for (int j = 1; j <= kRescaledCharPoints; ++j) {
    v.Double(At(b.CpY, j)); v.Double(At(b.CpZ, j));
  }
}

void PolygonDefaults(p73Input& b) {
  b.IntegrationPoints = 2000;
  b.PointCount = 3;
  b.CutOut1On = 0;
  b.CutOut2On = 0;
  b.CutOut1Count = 3;
  b.CutOut2Count = 3;
  b.CpCount = 0;
  struct Point { double y, z; };
  // Points from 4 on are placeholders (50 i + 10, 50 i).
  auto fill = [](auto& ys, auto& zs, const Point (&first)[3], int last) {
    for (int i = 1; i <= last; ++i) {
      Point q = i <= 3 ? first[i - 1] : Point{50.0 * i + 10, 50.0 * i};
      At(ys, i) = q.y; At(zs, i) = q.z;
    }
  };
  fill(b.Y1, b.Z1, {{0, 400}, {400, 400}, {300, 0}}, kRescaledRows);
  fill(b.CutOut1Y, b.CutOut1Z, {{200, 200}, {310, 300}, {260, 100}}, kRescaledCutOutPoints);
  fill(b.CutOut2Y, b.CutOut2Z, {{50, 350}, {100, 350}, {175, 250}}, kRescaledCutOutPoints);
  for (int j = 1; j <= kRescaledCharPoints; ++j) {
    At(b.CpY, j) = 0; At(b.CpZ, j) = 0;
  }
}

// ---- Rows ------------------------------------------------------------------------------------

std::string WindowName(int code) {
  return (code < 10 ? "p0" : "p") + std::to_string(code);
}

// A row whose procedures work on one block: the defaults set the two texts and then the
// type's own values; the walk visits the two texts and then the type's own items.
template <class Block, class Defaults, class Items>
TypeRow MakeRow(int16_t code, Block InputBlocks::*member, Defaults defaults, Items items) {
  TypeRow r;
  r.code = code;
  r.windowName = WindowName(code);
  r.sketchName = [name = CodeSketchName(code)](const Program&) { return name; };
  r.defaults = [member, defaults](Program& p) {
    Block& b = p.Inputs.*member;
    b.Project = "Project";
    b.Identification = "Identification";
    defaults(b);
  };
  r.walkItems = [member, items](InputBlocks& in, BlockVisitor& v, const Records& records) {
    Block& b = in.*member;
    v.Text(b.Project);
    v.Text(b.Identification);
    if constexpr (std::is_invocable_v<Items&, Block&, BlockVisitor&, const Records&>)
      items(b, v, records);
    else
      items(b, v);
  };
  return r;
}

template <class Block, class Defaults, class Items, class Rescaled>
TypeRow MakeRow(int16_t code, Block InputBlocks::*member, Defaults defaults, Items items,
                Rescaled rescaled) {
  TypeRow r = MakeRow(code, member, defaults, items);
  r.dimensions = [member, rescaled](Program& p, DimensionVisitor& v) {
    rescaled(p.Inputs.*member, v);
  };
  return r;
}

// A database type: one row of its size list, of a table of sizeRecords[0] records.
template <class Block>
TypeRow SizeListRow(int16_t code, Block InputBlocks::*member, int16_t start = 0) {
  return MakeRow(code, member, [start](Block& b) { b.SizeIndex = start; },
                 [](Block& b, BlockVisitor& v, const Records& records) {
                   SizeIndex(v, b.SizeIndex, records);
                 });
}

// A type given by its lengths alone: the file holds them in the order of Lengths.
template <class Block, class Defaults>
TypeRow LengthsRow(int16_t code, Block InputBlocks::*member, Defaults defaults) {
  return MakeRow(code, member, defaults, [](Block& b, BlockVisitor& v) { Lengths(b, v); },
                 [](Block& b, DimensionVisitor& v) { Lengths(b, v); });
}

// A type with a stiffener or T-bulb from a size list and its own lengths.
template <class Block, class Defaults>
TypeRow SizeListAndLengthsRow(int16_t code, Block InputBlocks::*member, Defaults defaults) {
  return MakeRow(
      code, member, defaults,
      [](Block& b, BlockVisitor& v, const Records& records) {
        SizeIndex(v, b.SizeIndex, records);
        Lengths(b, v);
      },
      [](Block& b, DimensionVisitor& v) { Lengths(b, v); });
}

// A built-up type also starts its working state at 0.
template <class State>
TypeRow WithState(TypeRow r, State InputBlocks::*state) {
  r.defaults = [blockDefaults = r.defaults, state](Program& p) {
    blockDefaults(p);
    p.Inputs.*state = State{};
  };
  return r;
}

}  // namespace

std::vector<TypeRow> BaseRows() {
  using B = InputBlocks;
  std::vector<TypeRow> rows;
  // Database I-shapes, channels, angles, stiffener profiles and hollow sections. The record
  // counts of their tables are set with the types' procedures (sizeRecords).
  rows.push_back(SizeListRow(1, &B::p01));
  rows.push_back(SizeListRow(2, &B::p02));
  rows.push_back(SizeListRow(3, &B::p03));
  rows.push_back(SizeListRow(4, &B::p04));
  rows.push_back(SizeListRow(5, &B::p05));
  rows.push_back(SizeListRow(6, &B::p06));
  rows.push_back(SizeListRow(8, &B::p08));
  rows.push_back(SizeListRow(9, &B::p09));
  rows.push_back(SizeListRow(10, &B::p10));
  rows.push_back(SizeListRow(11, &B::p11));
  rows.push_back(SizeListRow(12, &B::p12, 18));
  rows.push_back(SizeListRow(13, &B::p13));
  rows.push_back(SizeListRow(14, &B::p14));
  rows.push_back(SizeListRow(15, &B::p15));
  rows.push_back(SizeListRow(16, &B::p16));
  rows.push_back(SizeListRow(17, &B::p17));
  rows.push_back(SizeListRow(18, &B::p18));
  rows.push_back(SizeListRow(19, &B::p19));
  rows.push_back(SizeListAndLengthsRow(20, &B::p20,
                                       [](p20Input& b) { b.SizeIndex = 0; b.h = 450; b.tw = 12; }));
  rows.push_back(LengthsRow(21, &B::p21, [](p21Input& b) { b.b = 300; }));
  rows.push_back(LengthsRow(22, &B::p22, [](p22Input& b) { b.h = 300; b.b = 100; }));
  rows.push_back(LengthsRow(23, &B::p23, [](p23Input& b) { b.d = 300; }));
  rows.push_back(SizeListRow(24, &B::p24));

  // General profiles given by their dimensions.
  rows.push_back(LengthsRow(31, &B::p31, [](p31Input& b) {
    b.h = 600; b.b = 300; b.tw = 12; b.tf = 15;
  }));
  rows.push_back(LengthsRow(32, &B::p32, [](p32Input& b) {
    b.h = 600; b.b1 = 300; b.b2 = 200; b.tw = 12; b.tf1 = 25; b.tf2 = 15;
  }));
  rows.push_back(LengthsRow(33, &B::p33, [](p33Input& b) {
    b.h = 600; b.b = 300; b.tw = 12; b.tf = 15;
  }));
  rows.push_back(LengthsRow(34, &B::p34, [](p34Input& b) {
    b.h = 600; b.b = 300; b.a = 10; b.tw = 12; b.tf = 15;
  }));
  rows.push_back(MakeRow(
      35, &B::p35,
      [](p35Input& b) {
        b.Unsymmetric = 0;
        b.h = 600; b.b = 300; b.a = 10; b.tw = 12; b.tf = 15;
        b.hUnsym = 600; b.b1Unsym = 600; b.b2Unsym = 600; b.aUnsym = 490; b.twUnsym = 10;
        b.tf1Unsym = 20; b.tf2Unsym = 20;
      },
      WalkBox, RescaleBox));
  rows.push_back(LengthsRow(36, &B::p36, [](p36Input& b) {
    b.h = 285; b.b = 540; b.a = 120; b.c = 5; b.tw = 6; b.tf1 = 25; b.tf2 = 15;
  }));
  rows.push_back(LengthsRow(37, &B::p37, [](p37Input& b) {
    b.h = 400; b.b = 300; b.tw = 12; b.tf = 15;
  }));
  rows.push_back(LengthsRow(38, &B::p38, [](p38Input& b) { b.d = 300; b.t = 12; }));
  rows.push_back(LengthsRow(39, &B::p39, [](p39Input& b) {
    b.h = 600; b.b = 300; b.a = 10; b.tw = 12; b.tf = 15;
  }));
  rows.push_back(LengthsRow(40, &B::p40, [](p40Input& b) {
    b.h = 300; b.b = 300; b.t1 = 12; b.t2 = 15;
  }));
  rows.push_back(LengthsRow(41, &B::p41, [](p41Input& b) {
    b.h = 285; b.b1 = 300; b.b2 = 430; b.a = 10; b.c = 5; b.tw = 6; b.tf1 = 25; b.tf2 = 15;
  }));
  rows.push_back(LengthsRow(42, &B::p42, [](p42Input& b) {
    b.h = 300; b.b1 = 50; b.b2 = 100; b.t = 12; b.r = 22;
  }));

  // Stiffened plates. The stiffener lists of types 51, 52, 54 and 56 are read by their windows
  // into tables of their own.
  rows.push_back(SizeListAndLengthsRow(51, &B::p51, [](p51Input& b) {
    b.SizeIndex = 125; b.b1 = 300; b.t1 = 12;
  }));
  rows.push_back(SizeListAndLengthsRow(52, &B::p52, [](p52Input& b) {
    b.SizeIndex = 0; b.b1 = 300; b.t1 = 12;
  }));
  rows.push_back(LengthsRow(53, &B::p53, [](p53Input& b) {
    b.b1 = 300; b.t1 = 12; b.a = 10; b.h = 300; b.b = 100; b.tw = 10; b.tf = 15;
  }));
  rows.push_back(SizeListAndLengthsRow(54, &B::p54, [](p54Input& b) {
    b.SizeIndex = 18; b.b1 = 300; b.t1 = 12;
  }));
  rows.push_back(LengthsRow(55, &B::p55, [](p55Input& b) {
    b.b1 = 300; b.t1 = 12; b.h = 300; b.b = 100; b.tw = 10; b.tf = 15;
  }));
  rows.push_back(SizeListAndLengthsRow(56, &B::p56, [](p56Input& b) {
    b.SizeIndex = 0; b.b1 = 300; b.t1 = 12;
  }));
  rows.push_back(MakeRow(
      57, &B::p57,
      [](p57Input& b) {
        b.TBIndex = 0; b.StiffenerKind = 0; b.b1 = 300; b.t1 = 12; b.h = 600; b.b = 250;
        b.tw = 10; b.tf = 20; b.htb = 600; b.twtb = 10;
      },
      WalkPlateWithTOrTBulb, [](p57Input& b, DimensionVisitor& v) { Lengths(b, v); }));
  rows.push_back(LengthsRow(58, &B::p58, [](p58Input& b) {
    b.b1 = 300; b.t1 = 12; b.h = 200; b.b = 100; b.tw = 10; b.tf = 15;
  }));
  rows.push_back(LengthsRow(59, &B::p59, [](p59Input& b) {
    b.b1 = 300; b.t1 = 12; b.h = 300; b.b = 100; b.tw = 10; b.tf = 15;
  }));
  rows.push_back(LengthsRow(60, &B::p60, [](p60Input& b) {
    b.b1 = 300; b.t1 = 12; b.h = 100; b.t = 10;
  }));
  rows.push_back(LengthsRow(61, &B::p61, [](p61Input& b) {
    b.b1 = 300; b.t1 = 12; b.h = 300; b.b = 100; b.t = 10;
  }));
  rows.push_back(LengthsRow(62, &B::p62, [](p62Input& b) {
    b.b1 = 600; b.t1 = 12; b.h = 250; b.b = 200; b.a = 50; b.t = 8;
  }));

  // Built-up sections.
  rows.push_back(WithState(MakeRow(71, &B::p71, RectanglesDefaults, WalkRectangles,
                                   RescaleRectangles), &B::p71s));
  rows.push_back(WithState(MakeRow(72, &B::p72, StripsDefaults, WalkStrips, RescaleStrips),
                           &B::p72s));
  rows.push_back(WithState(MakeRow(73, &B::p73, PolygonDefaults, WalkPolygon, RescalePolygon),
                           &B::p73s));

  // Old profiles.
  rows.push_back(SizeListRow(81, &B::p81));
  rows.push_back(SizeListRow(82, &B::p82));
  rows.push_back(SizeListRow(83, &B::p83));
  rows.push_back(SizeListRow(84, &B::p84));
  rows.push_back(SizeListRow(85, &B::p85));
  rows.push_back(SizeListRow(86, &B::p86));
  rows.push_back(SizeListRow(87, &B::p87));

  // Reinforced profiles.
  rows.push_back(MakeRow(
      91, &B::p91,
      [](p91Input& b) {
        b.Series = 0; b.SizeIndexHEA = 0; b.SizeIndexHEB = 0; b.SizeIndexIPE = 0;
        ReinforcementDefaults(b, 50, 25, 5);
      },
      WalkHeaHebIpeReinforced, RescaleReinforcement<p91Input>));
  rows.push_back(MakeRow(
      92, &B::p92,
      [](p92Input& b) {
        b.h = 300; b.b = 200; b.tf = 15; b.tw = 10;
        ReinforcementDefaults(b, 50, 25, 5);
      },
      WalkIReinforced, RescaleIReinforced));
  rows.push_back(MakeRow(
      93, &B::p93,
      [](p93Input& b) {
        b.h = 500; b.b1 = 300; b.b2 = 200; b.tf1 = 25; b.tf2 = 15; b.tw = 10;
        ReinforcementDefaults(b, 100, 50, 10);
      },
      WalkUnequalIReinforced, RescaleUnequalIReinforced));

  // British profiles and the oval hollow section.
  rows.push_back(MakeRow(
      101, &B::p101,
      [](p101Input& b) { b.Series = 1; b.SizeIndexUB = 0; b.SizeIndexUC = 0; b.SizeIndexUBP = 0; },
      WalkUbUcUbp));
  rows.push_back(SizeListRow(102, &B::p102));
  rows.push_back(MakeRow(
      103, &B::p103, [](p103Input& b) { b.Series = 1; b.SizeIndexPFC = 0; b.SizeIndexCH = 0; },
      WalkPfcCh));
  rows.push_back(SizeListRow(151, &B::p151));
  return rows;
}

}  // namespace shell
