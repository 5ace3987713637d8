// The layout of every size table file, binary and text: its file, its format, the records it
// gives at most and the rule of each value of a record (tablefile.h says what a rule means),
// each the layout of the table of the program-wide record that holds it, which alone loads it.
//
// The rules, by what a value is:
// - a dimension, an area, a second moment, a torsion or warping constant, a section modulus,
//   a centroid or principal-axis distance and a surface per length are sizes: above 0;
// - a value of no length, a designation number, a mass per metre or an angle's tan alfa (its
//   principal axis lies between its legs), is above 0 too;
// - a root, toe, corner or bulb radius may be 0 (a square corner);
// - the UPE's es, the distance of the shear centre from the back of the web, is signed: a web
//   thick for its flanges puts the shear centre inside it. The distance of the shear centre
//   from the centroid, et + es, which the UNP, PFC and CH tables give in its place, is a size
//   (the centroid lies on the flanges' side of the web's middle, the shear centre on the other
//   side);
// - the values that no operation reads (the equal angles' values 6 and 7, the unequal angles'
//   8, 9 and 11, the cold-formed square's 2, the oval's 4, 13 and 15) may hold anything.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "database/tablefile.h"

namespace tablelayouts {

using sizetable::Column;
using sizetable::Format;
using sizetable::Rule;
using sizetable::TableLayout;
using Tables = shell::SizeTables;

// A value of a record by what it is, with the factor that turns it into millimetre units.
constexpr Column Length(const char* name, double toMm = 1) { return {name, Rule::Size, 1, toMm}; }
constexpr Column Radius(const char* name) { return {name, Rule::ZeroOrSize, 1, 1}; }
constexpr Column SignedLength(const char* name) { return {name, Rule::Signed, 1, 1}; }
constexpr Column Area(const char* name, double toMm = 1) { return {name, Rule::Size, 2, toMm}; }
constexpr Column Modulus(const char* name, double toMm) { return {name, Rule::Size, 3, toMm}; }
constexpr Column Inertia(const char* name, double toMm) { return {name, Rule::Size, 4, toMm}; }
constexpr Column Warping(const char* name, double toMm) { return {name, Rule::Size, 6, toMm}; }
constexpr Column NoLength(const char* name) { return {name, Rule::Size, 0, 1}; }
constexpr Column Unread(const char* name) { return {name, Rule::Unread, 0, 1}; }

// ---- Rolled I-sections and channels ----

// "hea.dat", "heb.dat", "hem.dat": the nominal size, h, b, tf, tw, r, A (mm2), Iy, Iz, Ix
// (10^6 mm4), Iw (10^9 mm6).
inline constexpr Column kRolledI[] = {
    NoLength("designation"), Length("h"), Length("b"), Length("tf"), Length("tw"), Radius("r"),
    Area("A"), Inertia("Iy", 1e6), Inertia("Iz", 1e6), Inertia("Ix", 1e6), Warping("Iw", 1e9)};
inline constexpr TableLayout<decltype(Tables::HEA)> kHEA{"hea.dat", Format::Binary, 26, kRolledI};
inline constexpr TableLayout<decltype(Tables::HEB)> kHEB{"heb.dat", Format::Binary, 26, kRolledI};
inline constexpr TableLayout<decltype(Tables::HEM)> kHEM{"hem.dat", Format::Binary, 26, kRolledI};
// "ipe.dat": the HEA record without the nominal size (h is it).
inline constexpr TableLayout<decltype(Tables::IPE)> kIPE{
    "ipe.dat", Format::Binary, 20, std::span<const Column>(kRolledI).subspan(1)};
// "inp.dat": h, b, tf, tw, A (10^3 mm2), Iy (10^6 mm4), Wpy (10^3 mm3), Iz, Wpz, Ix (10^3 mm4),
// Iw (10^9 mm6).
inline constexpr Column kINPColumns[] = {
    Length("h"), Length("b"), Length("tf"), Length("tw"), Area("A", 1e3), Inertia("Iy", 1e6),
    Modulus("Wpy", 1e3), Inertia("Iz", 1e6), Modulus("Wpz", 1e3), Inertia("Ix", 1e3),
    Warping("Iw", 1e9)};
inline constexpr TableLayout<decltype(Tables::INP)> kINP{
    "inp.dat", Format::Binary, 21, kINPColumns};

// The values of a record in the order of the parts given.
template <std::size_t... N>
constexpr std::array<Column, (N + ...)> ColumnsOf(const Column (&... parts)[N]) {
  std::array<Column, (N + ...)> out{};
  std::size_t at = 0;
  ((std::copy(parts, parts + N, out.begin() + at), at += N), ...);
  return out;
}

// "ub.dat", "uc.dat", "ubp.dat", "j.dat": the designation's three numbers, the mass (kg/m), h,
// b, tw, tf, r, A (cm2), the surface (m2/m), Iy (cm4), Wey, Wpy (cm3), Iz, Wez, Wpz, Ix (cm4),
// Iw (10^3 cm6).
inline constexpr Column kBritishHead[] = {
    NoLength("designation 1"), NoLength("designation 2"), NoLength("designation 3"),
    NoLength("mass"),
    Length("h"), Length("b"), Length("tw"), Length("tf")};
inline constexpr Column kBritishRadius[] = {Radius("r")};
inline constexpr Column kBritishTail[] = {
    Area("A", 100), Length("surface", 1000), Inertia("Iy", 1e4), Modulus("Wey", 1e3),
    Modulus("Wpy", 1e3), Inertia("Iz", 1e4), Modulus("Wez", 1e3), Modulus("Wpz", 1e3),
    Inertia("Ix", 1e4), Warping("Iw", 1e9)};
inline constexpr auto kBritishI = ColumnsOf(kBritishHead, kBritishRadius, kBritishTail);
inline constexpr TableLayout<decltype(Tables::UB)> kUB{"ub.dat", Format::Binary, 81, kBritishI};
inline constexpr TableLayout<decltype(Tables::UC)> kUC{"uc.dat", Format::Binary, 31, kBritishI};
inline constexpr TableLayout<decltype(Tables::UBP)> kUBP{"ubp.dat", Format::Binary, 18, kBritishI};
inline constexpr TableLayout<decltype(Tables::J)> kJ{"j.dat", Format::Binary, 13, kBritishI};
// "pfc.dat": the British I record, then et and et + es (cm); "ch.dat" with the radii r1 and r2
// in the place of r.
inline constexpr Column kShearCentre[] = {Length("et", 10), Length("et + es", 10)};
inline constexpr auto kPFCColumns = ColumnsOf(kBritishHead, kBritishRadius, kBritishTail, kShearCentre);
inline constexpr TableLayout<decltype(Tables::PFC)> kPFC{
    "pfc.dat", Format::Binary, 16, kPFCColumns};
inline constexpr Column kChannelRadii[] = {Radius("r1"), Radius("r2")};
inline constexpr auto kCHColumns = ColumnsOf(kBritishHead, kChannelRadii, kBritishTail, kShearCentre);
inline constexpr TableLayout<decltype(Tables::CH)> kCH{"ch.dat", Format::Binary, 17, kCHColumns};

// "upe.dat": h, b, tw, tf, r, et, es (mm), A (mm2), Iy, Iz (cm4), Wpy, Wpz (cm3), Ix
// (10^3 mm4), Iw (10^3 cm6).
inline constexpr Column kUPEColumns[] = {
    Length("h"), Length("b"), Length("tw"), Length("tf"), Radius("r"), Length("et"),
    SignedLength("es"), Area("A"), Inertia("Iy", 1e4), Inertia("Iz", 1e4), Modulus("Wpy", 1e3),
    Modulus("Wpz", 1e3), Inertia("Ix", 1e3), Warping("Iw", 1e9)};
inline constexpr TableLayout<decltype(Tables::UPE)> kUPE{
    "upe.dat", Format::Binary, 14, kUPEColumns};
// "unp.dat": h, b, tw, tf, r1, r2, et, et + es (mm), A (mm2), Iy, Iz (cm4), Ix (10^6 mm4), Iw
// (10^3 cm6), Wpy, Wpz (cm3).
inline constexpr Column kUNPColumns[] = {
    Length("h"), Length("b"), Length("tw"), Length("tf"), Radius("r1"), Radius("r2"),
    Length("et"), Length("et + es"), Area("A"), Inertia("Iy", 1e4), Inertia("Iz", 1e4),
    Inertia("Ix", 1e6), Warping("Iw", 1e9), Modulus("Wpy", 1e3), Modulus("Wpz", 1e3)};
inline constexpr TableLayout<decltype(Tables::UNP)> kUNP{
    "unp.dat", Format::Binary, 16, kUNPColumns};

// ---- Angles ----

// "l1.dat": h, t, r, A (mm2), e, two values not read, u2 (mm), Iy, Iu, Iv (cm4).
inline constexpr Column kL1Columns[] = {
    Length("h"), Length("t"), Radius("r"), Area("A"), Length("e"), Unread("value 6"),
    Unread("value 7"), Length("u2"), Inertia("Iy", 1e4), Inertia("Iu", 1e4), Inertia("Iv", 1e4)};
inline constexpr TableLayout<decltype(Tables::L1)> kL1{"l1.dat", Format::Binary, 62, kL1Columns};
// "l2.dat": h, b, t, r, A (mm2), ez, ey, two values not read, u2, one not read, tan alfa, Iy,
// Iz, Iu, Iv (cm4).
inline constexpr Column kL2Columns[] = {
    Length("h"), Length("b"), Length("t"), Radius("r"), Area("A"), Length("ez"), Length("ey"),
    Unread("value 8"), Unread("value 9"), Length("u2"), Unread("value 11"), NoLength("tan alfa"),
    Inertia("Iy", 1e4), Inertia("Iz", 1e4), Inertia("Iu", 1e4), Inertia("Iv", 1e4)};
inline constexpr TableLayout<decltype(Tables::L2)> kL2{"l2.dat", Format::Binary, 49, kL2Columns};

// ---- Old profiles ----

// "dipex.dat", "dimel.dat", "dip.dat", "dimax.dat": the designation, h, b, tw, tf (mm), A
// (cm2), Iy, Iz, Ix (cm4), Iw (cm6).
inline constexpr Column kOldI[] = {
    NoLength("designation"), Length("h"), Length("b"), Length("tw"), Length("tf"), Area("A", 100),
    Inertia("Iy", 1e4), Inertia("Iz", 1e4), Inertia("Ix", 1e4), Warping("Iw", 1e6)};
inline constexpr TableLayout<decltype(Tables::DIPEX)> kDIPEX{
    "dipex.dat", Format::Binary, 24, kOldI};
inline constexpr TableLayout<decltype(Tables::DIMEL)> kDIMEL{
    "dimel.dat", Format::Binary, 33, kOldI};
inline constexpr TableLayout<decltype(Tables::DIP)> kDIP{"dip.dat", Format::Binary, 33, kOldI};
inline constexpr TableLayout<decltype(Tables::DIMAX)> kDIMAX{
    "dimax.dat", Format::Binary, 33, kOldI};
// "inp_old.dat": h (cm), b, tf, tw (mm), A (cm2), Iy, Iz, Ix (cm4), Iw (cm6).
inline constexpr Column kINPOldColumns[] = {
    Length("h", 10), Length("b"), Length("tf"), Length("tw"), Area("A", 100),
    Inertia("Iy", 1e4), Inertia("Iz", 1e4), Inertia("Ix", 1e4), Warping("Iw", 1e6)};
inline constexpr TableLayout<decltype(Tables::INPOld)> kINPOld{
    "inp_old.dat", Format::Binary, 23, kINPOldColumns};
// "l1_old.dat": a, t, r, A (mm2), e, u2 (mm), Iy, Iu, Iv (cm4).
inline constexpr Column kL1OldColumns[] = {
    Length("a"), Length("t"), Radius("r"), Area("A"), Length("e"), Length("u2"),
    Inertia("Iy", 1e4), Inertia("Iu", 1e4), Inertia("Iv", 1e4)};
inline constexpr TableLayout<decltype(Tables::L1Old)> kL1Old{
    "l1_old.dat", Format::Binary, 62, kL1OldColumns};
// "l2_old.dat": h, b, t, r, A (mm2), ez, ey, u2 (mm), tan alfa, Iy, Iz, Iu, Iv (cm4).
inline constexpr Column kL2OldColumns[] = {
    Length("h"), Length("b"), Length("t"), Radius("r"), Area("A"), Length("ez"), Length("ey"),
    Length("u2"), NoLength("tan alfa"), Inertia("Iy", 1e4), Inertia("Iz", 1e4), Inertia("Iu", 1e4),
    Inertia("Iv", 1e4)};
inline constexpr TableLayout<decltype(Tables::L2Old)> kL2Old{
    "l2_old.dat", Format::Binary, 62, kL2OldColumns};

// ---- Hollow sections ----

// "shs.dat": h, t (mm), A (cm2), Iy (cm4), Wpy (cm3), Ix (cm4).
inline constexpr Column kSHSColumns[] = {Length("h"), Length("t"), Area("A", 100),
                                         Inertia("Iy", 1e4), Modulus("Wpy", 1e3),
                                         Inertia("Ix", 1e4)};
inline constexpr TableLayout<decltype(Tables::SHS)> kSHS{
    "shs.dat", Format::Binary, 101, kSHSColumns};
// "cfshs.dat": h, a value not read, t, then as "shs.dat".
inline constexpr Column kCFSHSColumns[] = {Length("h"), Unread("value 2"), Length("t"),
                                           Area("A", 100), Inertia("Iy", 1e4),
                                           Modulus("Wpy", 1e3), Inertia("Ix", 1e4)};
inline constexpr TableLayout<decltype(Tables::CFSHS)> kCFSHS{
    "cfshs.dat", Format::Binary, 105, kCFSHSColumns};
// "rhs.dat", "cfrhs.dat": h, b, t (mm), A (cm2), Iy, Iz (cm4), Wpy, Wpz (cm3), Ix (cm4).
inline constexpr Column kRHSColumns[] = {
    Length("h"), Length("b"), Length("t"), Area("A", 100), Inertia("Iy", 1e4),
    Inertia("Iz", 1e4), Modulus("Wpy", 1e3), Modulus("Wpz", 1e3), Inertia("Ix", 1e4)};
inline constexpr TableLayout<decltype(Tables::RHS)> kRHS{
    "rhs.dat", Format::Binary, 159, kRHSColumns};
inline constexpr TableLayout<decltype(Tables::CFRHS)> kCFRHS{
    "cfrhs.dat", Format::Binary, 119, kRHSColumns};
// "chs.dat": D, t (mm).
inline constexpr Column kCHSColumns[] = {Length("D"), Length("t")};
inline constexpr TableLayout<decltype(Tables::CHS)> kCHS{
    "chs.dat", Format::Binary, 82, kCHSColumns};
// "oval.dat", TAB-separated: h, b, t (mm), a value not read, A (cm2), Iy, Iz (cm4), Wey, Wez,
// Wpy, Wpz (cm3), Ix (cm4), a value not read, the surface (m2/m), a value not read.
inline constexpr Column kOvalColumns[] = {
    Length("h"), Length("b"), Length("t"), Unread("field 4"), Area("A", 100),
    Inertia("Iy", 1e4), Inertia("Iz", 1e4), Modulus("Wey", 1e3), Modulus("Wez", 1e3),
    Modulus("Wpy", 1e3), Modulus("Wpz", 1e3), Inertia("Ix", 1e4), Unread("field 13"),
    Length("surface", 1000), Unread("field 15")};
inline constexpr TableLayout<decltype(Tables::Oval)> kOval{
    "oval.dat", Format::TabFields, 31, kOvalColumns};

// ---- Stiffeners, rails and the I and T text tables ----

// "l3.dat": h, b, tw, tf, r1, r2.
inline constexpr Column kL3Columns[] = {Length("h"),  Length("b"),  Length("tw"),
                                        Length("tf"), Radius("r1"), Radius("r2")};
inline constexpr TableLayout<decltype(Tables::L3)> kL3{"l3.dat", Format::Binary, 11, kL3Columns};
// "hp.dat": h, tw, c, r (mm), A (cm2).
inline constexpr Column kHPColumns[] = {Length("h"), Length("tw"), Length("c"), Radius("r"),
                                        Area("A", 100)};
inline constexpr TableLayout<decltype(Tables::HP)> kHP{"hp.dat", Format::Binary, 47, kHPColumns};
// "fb.dat": h, t.
inline constexpr Column kFBColumns[] = {Length("h"), Length("t")};
inline constexpr TableLayout<decltype(Tables::PlateFB)> kFB{
    "fb.dat", Format::Binary, 253, kFBColumns};
// "i.dat" and "t.dat": h, b, tw, tf, numbers in text.
inline constexpr Column kHBTwTf[] = {Length("h"), Length("b"), Length("tw"), Length("tf")};
inline constexpr TableLayout<decltype(Tables::I)> kI{"i.dat", Format::Numbers, 41, kHBTwTf};
inline constexpr TableLayout<decltype(Tables::T)> kT{"t.dat", Format::Numbers, 41, kHBTwTf};
// The plate with a T stiffener's own copy of "t.dat", whose table takes its first 21 rows and
// judges the file by them: a damaged line past them is not read, as one past the 41 of the T
// sections is not.
inline constexpr TableLayout<decltype(Tables::PlateT)> kPlateT{kT};
// "tb.dat": b, hb, e (mm), A (cm2), I (cm4), S (m).
inline constexpr Column kTBColumns[] = {Length("b"),     Length("hb"),      Length("e"),
                                        Area("A", 100), Inertia("I", 1e4), Length("S", 1000)};
inline constexpr TableLayout<decltype(Tables::TB)> kTB{"tb.dat", Format::Numbers, 11, kTBColumns};
// "rail.dat": a name, then h, b2, b1, tw (mm), A (cm2), Iy (cm4), ez (cm).
inline constexpr Column kRailColumns[] = {Length("h"),     Length("b2"),       Length("b1"),
                                          Length("tw"),    Area("A", 100),     Inertia("Iy", 1e4),
                                          Length("ez", 10)};
inline constexpr TableLayout<decltype(Tables::Rail)> kRail{
    "rail.dat", Format::NamedNumbers, 15, kRailColumns};

}  // namespace tablelayouts
