#!/usr/bin/env python3
"""Writes the published section figures that the published-sections test tries through the
size tables as the project's own reformatted subsets (tests/database/fixtures/published/).

Each output keeps every published row, only the columns the test reads, under the project's
column names: dimensions as in data/sources (h_mm, b_mm, ...), published figures prefixed
`pub_`; a `#` line names the series and where its figures were published. Values are copied
as published, nothing is computed. Series that data/sources already holds whole (HEA, HEB,
HEM, IPE, T) are read from there and are not written here.

    python3 tools/published/reformat.py <folder of the published CSVs> tests/database/fixtures/published
"""
import csv
import pathlib
import sys

# output file: (series and source, published file, dimension columns, published-figure columns)
ROLLED = "h_mm b_mm tw_mm tf_mm r_mm"
BRITISH = "mass_kg_m A_cm2 surface_m2_m Iy_cm4 Wel_y_cm3 Wpl_y_cm3 Iz_cm4 Wel_z_cm3 Wpl_z_cm3 It_cm4 Iw_dm6"
BLUE_BOOK = "SCI Blue Book"
HOLLOW = "h_mm b_mm t_mm"
TABLES = {
    "ipe750.csv": ("IPE 750 x 134-220, EN 10365; figures of the ArcelorMittal-style EU tables", ROLLED,
                   "A_cm2 Iy_cm4 Iz_cm4 It_cm4 Iw_dm6"),
    "inp.csv": ("INP (IPN) 80-600, EN 10365:2017 dimensions; ArcelorMittal properties",
                "h_mm b_mm tw_mm tf_mm r1_mm r2_mm", "A_cm2 Iy_cm4 Wpl_y_cm3 Iz_cm4 Wpl_z_cm3 It_cm4"),
    "upe.csv": ("UPE 80-400, SCI-style UPE table", ROLLED,
                "A_cm2 Iy_cm4 Iz_cm4 Wpl_y_cm3 Wpl_z_cm3 It_cm4 Iw_dm6"),
    "unp.csv": ("UNP (UPN) 50-400, ArcelorMittal properties", "h_mm b_mm tw_mm tf_mm r1_mm r2_mm",
                "ys_mm ym_mm A_cm2 Iy_cm4 Iz_cm4 It_cm4 Wpl_y_cm3 Wpl_z_cm3"),
    "l_equal.csv": ("Equal angles 20x20x3-300x300x35, ArcelorMittal / SCI tables",
                    "h_mm t_mm r1_mm r2_mm", "A_cm2 c_cm Iy_cm4 Iu_cm4 Iv_cm4"),
    "l_unequal.csv": ("Unequal angles 30x20x3-250x90x16, ArcelorMittal and SCI Blue Book ranges",
                      "h_mm b_mm t_mm r1_mm r2_mm",
                      "A_cm2 cy_cm cz_cm tan_alpha Iy_cm4 Iz_cm4 Iu_cm4 Iv_cm4"),
    "l_ship.csv": ("Ship angles, KS / JIS shipbuilding lists (dimensions only)",
                   "h_mm b_mm tw_mm tf_mm", ""),
    "bulb_flat.csv": ("Bulb flats HP 60x4-430x20, Corus and Inexa Profil bulb-flat tables",
                      "h_mm tw_mm c_mm r_mm", "A_cm2"),
    "shs_hot.csv": ("Square hollow sections, hot-finished, EN 10210-2, " + BLUE_BOOK, HOLLOW,
                    "A_cm2 I_cm4 Wpl_cm3 It_cm4"),
    "shs_cold.csv": ("Square hollow sections, cold-formed, EN 10219-2, " + BLUE_BOOK, HOLLOW,
                     "A_cm2 I_cm4 Wpl_cm3 It_cm4"),
    "rhs_hot.csv": ("Rectangular hollow sections, hot-finished, EN 10210-2, " + BLUE_BOOK, HOLLOW,
                    "A_cm2 Iy_cm4 Iz_cm4 Wpl_y_cm3 Wpl_z_cm3 It_cm4"),
    "rhs_cold.csv": ("Rectangular hollow sections, cold-formed, EN 10219-2, " + BLUE_BOOK, HOLLOW,
                     "A_cm2 Iy_cm4 Iz_cm4 Wpl_y_cm3 Wpl_z_cm3 It_cm4"),
    "chs_hot.csv": ("Circular hollow sections, hot-finished, EN 10210-2, " + BLUE_BOOK,
                    "D_mm t_mm", "A_cm2"),
    "chs_cold.csv": ("Circular hollow sections, cold-formed, EN 10219-2, " + BLUE_BOOK,
                     "D_mm t_mm", "A_cm2"),
    "ehs.csv": ("Elliptical hollow sections, hot-finished, EN 10210-2, " + BLUE_BOOK, HOLLOW,
                "mass_kg_m A_cm2 Iy_cm4 Iz_cm4 Wel_y_cm3 Wel_z_cm3 Wpl_y_cm3 Wpl_z_cm3 It_cm4 Wt_cm3 surface_m2_m"),
    "ub.csv": ("UB, BS 4-1, " + BLUE_BOOK, ROLLED, BRITISH),
    "uc.csv": ("UC, BS 4-1, " + BLUE_BOOK, ROLLED, BRITISH),
    "ubp.csv": ("UBP bearing piles, BS 4-1, " + BLUE_BOOK, ROLLED, BRITISH),
    "pfc.csv": ("PFC, BS 4-1, " + BLUE_BOOK, ROLLED, BRITISH),
    "j.csv": ("J joists, EN 10365:2017 (published: area and mass only)",
              "h_mm b_mm tw_mm tf_mm r1_mm r2_mm", BRITISH),
    "ch.csv": ("CH taper-flange channels, EN 10365:2017 (published: area and mass only)",
               "h_mm b_mm tw_mm tf_mm r1_mm r2_mm", BRITISH),
    "differdingen.csv": ("Old Differdingen parallel-flange I DIE, DIL, DIN, DIR (dimensions only)",
                         ROLLED, ""),
    "old_sloped_i.csv": ("Old sloped-flange I N.P. 8-55 and B 18-100 (dimensions and mass)",
                         "h_mm b_mm tw_mm tf_mm r1_mm r2_mm flange_slope_pct", "mass_kg_m"),
    "old_angles_equal.csv": ("Old equal angles L 16x16x3-L 200x200x20, old steel tables (dimensions only)",
                             "h_mm t_mm r1_mm r2_mm", ""),
    "old_angles_unequal.csv": ("Old unequal angles L 30x20x3-L 200x100x16, old steel tables (dimensions only)",
                               "h_mm b_mm t_mm r1_mm r2_mm", ""),
    "rail.csv": ("Flat-bottom rails, EN 13674-1, Nippon Steel and British Steel data sheets",
                 "height_A_mm foot_width_B_mm head_width_C_mm web_thickness_D_mm", "A_cm2 Ix_cm4 yb_mm"),
}


def main(published: pathlib.Path, out: pathlib.Path) -> None:
    out.mkdir(parents=True, exist_ok=True)
    for name, (series, dims, figures) in TABLES.items():
        with open(published / name, newline="") as f:
            rows = list(csv.DictReader(line for line in f if not line.startswith("#")))
        dims, figures = dims.split(), figures.split()
        # A column the published table does not have stays out (the test computes it).
        figures = [c for c in figures if c in rows[0]]
        with open(out / name, "w", newline="") as f:
            f.write(f"# {series}; pub_ columns: published figures for checking only\n")
            w = csv.writer(f, lineterminator="\n")
            w.writerow(["designation"] + dims + ["pub_" + c for c in figures])
            for r in rows:
                w.writerow([r["designation"]] + [r[c] for c in dims + figures])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
