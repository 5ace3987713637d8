/*
 * Fills size lists whose entries carry their table row as item data, so lookups go by row and
 * still hold where empty rows were skipped.
 */
#include "database/sizetable.h"

#include "platform/numtext.h"

namespace sizetable {

std::string Number(const shell::Program& p, float value) {
  return platform::ShortSingle(value, p.platform.DecimalSeparator());
}

std::string MillimetreEnding(const shell::Program& p) {
  return p.Units.SecDimUnit != 0 ? " mm" : "";
}

void FillList(platform::Control& list, const std::vector<Entry>& entries) {
  list.Clear();
  for (const Entry& e : entries) list.AddItem(e.text, e.row);
}

void FillList(shell::Program& p, platform::Control& list, const Listing& listing) {
  FillList(list, listing.entries);
  if (listing.file) WarnDamaged(p, *listing.file);
}

// With only rows 0 and 2 listed, row 2 is at position 1 and row 1 gives -1.
int PositionOf(const platform::Control& list, long long row) {
  for (int i = 0; i < static_cast<int>(list.items().size()); ++i)
    if (list.itemData(i) == row) return i;
  return -1;
}

int RowAt(const platform::Control& list, int position) { return list.itemData(position); }

void SelectRowIfListed(platform::Control& list, long long row) {
  // The -1 of an unlisted row is passed on as the index for no selection.
  list.SetListIndex(PositionOf(list, row));
}

}  // namespace sizetable
