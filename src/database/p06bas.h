// UPE (type 6): the parallel-flange channel, and what the channels share: the derived values
// of a channel with tabulated section values, the channel outline and the channel report
// body. Its table brings the dimensions, the centroid distance et (from the back of the web)
// and es, the area, both second moments, the plastic moduli and the torsion and warping
// constants.
#pragma once

#include <string>

#include "database/dbwindow.h"
#include "database/rowband.h"
#include "database/rowfit.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p06bas {

// Reads "upe.dat" (14 records of 14 values).
void LoadTable(shell::Program& p);
// "UPE" + the height of rows 0 to 13.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

// ---- Shared by the channel types -----------------------------------------------------------

// A run-time failure of the recalculation, whose cause is that the dimensions do not form a
// section, unless a channel's row from ChosenSize (h, b, tw, tf, et, es) is one section: its
// root fillets of radius r1 and its toe roundings of radius r2 (0: none) fit its flanges and
// web (rowfit::RequireRoundings), its centre of gravity lies in front of the web's back within
// the flanges (tw / 2 <= et < b: rowfit::RequireCentroid), and its shear centre no farther
// from the web's back than the flanges reach (|es| < b).
void RequireChannel(const shell::ChosenSize& s, const rowfit::Record& record,
                    rowband::Family family, double r1,
                    double r2);

// From ChosenSize (h, b, tw, tf) the shear areas Ay, the flanges 2 b tf, and Az, the web
// (h - 2 tf) tw; a run-time failure unless the tabulated area Ax holds them (together where
// the flanges are parallel, rowfit::IShearAreas), the tabulated Iy and Iz lie within the box b x h
// (Iy, with parallel flanges, above its plates': rowfit::RequireChannelPlates) and Ix within
// the polar moment.
void ChannelShearAreas(shell::Program& p, const rowfit::Record& record, rowfit::Flanges flanges);

// From ChosenSize (h, b, tw, tf, et) and the tabulated Ax, Iy, Iz, Wpy, Wpz: the radii of
// gyration, the shear areas (ChannelShearAreas), Wey1 at h / 2, Wez1 at the flange tips (b -
// et from the centroid), each below its tabulated plastic modulus, and the weight of the
// current material.
void DeriveChannel(shell::Program& p, const rowfit::Record& record, rowfit::Flanges flanges);

// The channel outline from ChosenSize (h, b, tw, tf), points 1 to 13: y from the back of the
// web towards the flange tips, z from the outer face of the first flange; each root fillet of
// radius r drawn as two chords through the point 0.3 r in from its corner; the flange tips
// `tipThickness` thick (tf for parallel flanges). Also the figure's extent and axes (the
// centroid at et from the back of the web).
void ChannelOutline(shell::Program& p, double r, double tipThickness);

// A channel body: "Profile Type: " with the designation right at Tab3, the material, then
// the profile data h, b, tw, tf and either r, et, es (the parallel-flange layout) or r1, r2,
// et, es (the two-radius layout; r1 is ChosenSize.r1 for the UNP type 8 and ChosenSize.r for
// every other type). The full output block of the report follows it.
void PrintChannelBody(shell::Program& p, platform::Canvas& page, const std::string& designation,
                      bool twoRadii);

// The parallel-flange body of UPE ("UPE 80") and of the British PFC ("PFC 100x50x10").
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p06bas
