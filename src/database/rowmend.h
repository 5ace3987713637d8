// The value of a refused row that the user must mend.
//
// A row whose tabulated value lies far from what its dimensions give is refused as that value
// (rowband.h). But the value that departs may be sound and a dimension damaged: HEA 100 with
// r 40 gives its sound A 2123.6108 far from the 3374 that r 40 gives, and it is r the user
// must mend. So before a band refusal each value that places the section (the family's
// dimensions; the old I's area, from which its root radius comes) is taken in turn as the
// damaged one: the figure of it that gives the departing value is found, and the row with
// that figure in its place is judged whole by the bands. A departing value that the placing
// value moves little (UB 127x76x13's A, by its height) puts that figure off the placing value's
// own by the row's rounding over so little a movement, so where that row is not sound the
// placing value is solved near it for the tabulated value it moves the most, measured in
// that value's band (the UB's Iy), and that row judged instead. Where exactly one such value, so
// mended, makes every value of the row lie within its band, and the departing value mended
// alone does not, the refusal names it with the figure the rest of the row gives, in the
// file's unit to four significant figures: "r 40 is far from the 12 the row's area gives".
// Otherwise (no such value, or more than one) the departing value stays the one named.
//
// Only a refused row pays for this, and nothing of it is remembered: the trial rows are copies
// of the row's cells, of no file.
#pragma once

#include <optional>
#include <string>

#include "database/rowband.h"
#include "database/rowfit.h"

namespace rowmend {

// The cause that names the one placing value of `record` that explains the row, `departing`
// being the first tabulated value beyond its band and `given` what the dimensions give for
// it; none where no one value does.
std::optional<std::string> Mended(rowband::Family family, const rowfit::Record& record,
                                  const rowfit::Tabulated& departing, const rowband::Given& given);

}  // namespace rowmend
