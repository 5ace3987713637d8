// A table's layout is tied to the table that holds it when the program compiles: the case the
// build chooses either compiles (a layout that fits its table, loaded into it) or is refused
// by the compiler (a record wider than its table's rows, more binary records than its table
// has rows, a layout loaded into a table of another shape).
#include "database/tablelayouts.h"

namespace {

using sizetable::Format;
using sizetable::TableLayout;
using Tables = shell::SizeTables;

#if defined(VELMORA_FITS)
// The IPE record of 10 values in rows of 12 columns, 20 records in 20 rows.
[[maybe_unused]] int Fits(const shell::Program& p, Tables& t) {
  return sizetable::Load(p, tablelayouts::kIPE, t.IPE) + sizetable::Load(p, tablelayouts::kHEA, t.HEA);
}
#elif defined(VELMORA_WIDER)
// The British I record of 19 values in the IPE table's rows of 12 columns.
[[maybe_unused]] constexpr TableLayout<decltype(Tables::IPE)> kWider{
    "ipe.dat", Format::Binary, 20, tablelayouts::kUB.values};
#elif defined(VELMORA_MORE_RECORDS)
// The HEA file's 26 records in the IPE table's 20 rows.
[[maybe_unused]] constexpr TableLayout<decltype(Tables::IPE)> kMore{
    "ipe.dat", Format::Binary, 26, tablelayouts::kIPE.values};
#elif defined(VELMORA_WRONG_TABLE)
// The IPE layout loaded into the HEA table.
[[maybe_unused]] int Wrong(const shell::Program& p, Tables& t) {
  return sizetable::Load(p, tablelayouts::kIPE, t.HEA);
}
#endif

}  // namespace
