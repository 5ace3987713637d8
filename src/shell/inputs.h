// The input blocks of every profile type (p01Input ... p151Input) and the working states of
// the built-up types, held all at once in the program-wide record.
//
// Widths: size indices, series, kinds, counts and flags are 16-bit integers; typed
// dimensions are single precision (a dimension held in a variant is held as a single too);
// the coordinates of the built-up sections are single or double precision field by field.
// Arrays keep the index range of the program's tables: an array indexed 0 to 17 holds 18
// elements, and the rows in use start at index 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/registry.h"

namespace shell {

// ---- Database types: a row of the type's size list -------------------------------------

struct p01Input {  // HEA
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p01Input&) const = default;
};

struct p02Input {  // HEB
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p02Input&) const = default;
};

struct p03Input {  // HEM
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p03Input&) const = default;
};

struct p04Input {  // IPE
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p04Input&) const = default;
};

struct p05Input {  // INP
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p05Input&) const = default;
};

struct p06Input {  // UPE
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p06Input&) const = default;
};

struct p08Input {  // UNP
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p08Input&) const = default;
};

struct p09Input {  // equal angle
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p09Input&) const = default;
};

struct p10Input {  // unequal angle
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p10Input&) const = default;
};

struct p11Input {  // ship angle
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p11Input&) const = default;
};

struct p12Input {  // bulb flat
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p12Input&) const = default;
};

struct p13Input {  // square hollow section, hot formed
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p13Input&) const = default;
};

struct p14Input {  // square hollow section, cold formed
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p14Input&) const = default;
};

struct p15Input {  // rectangular hollow section, hot formed
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p15Input&) const = default;
};

struct p16Input {  // rectangular hollow section, cold formed
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p16Input&) const = default;
};

struct p17Input {  // circular hollow section
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p17Input&) const = default;
};

struct p18Input {  // I section from a text table
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p18Input&) const = default;
};

struct p19Input {  // T section from a table
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p19Input&) const = default;
};

struct p20Input {  // T-bulb: a row of the T-bulb list and two typed dimensions
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  float h = 0;   // height
  float tw = 0;  // web thickness
  bool operator==(const p20Input&) const = default;
};

struct p24Input {  // rail
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p24Input&) const = default;
};

struct p81Input {  // DIPEX
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p81Input&) const = default;
};

struct p82Input {  // DIMEL
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p82Input&) const = default;
};

struct p83Input {  // DIP
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p83Input&) const = default;
};

struct p84Input {  // DIMAX
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p84Input&) const = default;
};

struct p85Input {  // INP, old series
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p85Input&) const = default;
};

struct p86Input {  // equal angle, old series
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p86Input&) const = default;
};

struct p87Input {  // unequal angle, old series
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p87Input&) const = default;
};

struct p101Input {  // British UB, UC, UBP
  std::string Project;
  std::string Identification;
  int16_t Series = 0;  // 1 UB, 2 UC, 3 UBP
  int16_t SizeIndexUB = 0;
  int16_t SizeIndexUC = 0;
  int16_t SizeIndexUBP = 0;
  bool operator==(const p101Input&) const = default;
};

struct p102Input {  // British J
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p102Input&) const = default;
};

struct p103Input {  // British PFC, CH
  std::string Project;
  std::string Identification;
  int16_t Series = 0;  // 1 PFC, 2 CH
  int16_t SizeIndexPFC = 0;
  int16_t SizeIndexCH = 0;
  bool operator==(const p103Input&) const = default;
};

struct p151Input {  // oval hollow section
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  bool operator==(const p151Input&) const = default;
};

// ---- Solid profiles ----------------------------------------------------------------------

struct p21Input {  // solid square
  std::string Project;
  std::string Identification;
  float b = 0;  // side
  bool operator==(const p21Input&) const = default;
};

struct p22Input {  // solid rectangle
  std::string Project;
  std::string Identification;
  float h = 0;
  float b = 0;
  bool operator==(const p22Input&) const = default;
};

struct p23Input {  // solid round bar
  std::string Project;
  std::string Identification;
  float d = 0;  // diameter
  bool operator==(const p23Input&) const = default;
};

// ---- General profiles given by their dimensions -----------------------------------------

struct p31Input {  // I-profile
  std::string Project;
  std::string Identification;
  float h = 0;   // overall height
  float b = 0;   // flange width
  float tw = 0;  // web thickness
  float tf = 0;  // flange thickness
  bool operator==(const p31Input&) const = default;
};

struct p32Input {  // I-profile with unequal flanges
  std::string Project;
  std::string Identification;
  float h = 0;
  float b1 = 0;   // top flange width
  float b2 = 0;   // bottom flange width
  float tw = 0;
  float tf1 = 0;  // top flange thickness
  float tf2 = 0;  // bottom flange thickness
  bool operator==(const p32Input&) const = default;
};

struct p33Input {  // T-profile
  std::string Project;
  std::string Identification;
  float h = 0;
  float b = 0;
  float tw = 0;
  float tf = 0;
  bool operator==(const p33Input&) const = default;
};

struct p34Input {  // L-profile
  std::string Project;
  std::string Identification;
  float h = 0;
  float b = 0;
  float a = 0;  // flange's left edge to the web's left face
  float tw = 0;
  float tf = 0;
  bool operator==(const p34Input&) const = default;
};

struct p35Input {  // box profile: a symmetric and an unsymmetric set, one of them active
  std::string Project;
  std::string Identification;
  int16_t Unsymmetric = 0;  // 0 symmetric box, any other value unsymmetric box
  float h = 0;
  float b = 0;
  float a = 0;  // flange edge to the outer face of the web
  float tw = 0;
  float tf = 0;
  float hUnsym = 0;
  float b1Unsym = 0;
  float b2Unsym = 0;
  float aUnsym = 0;  // distance between the web centre lines
  float twUnsym = 0;
  float tf1Unsym = 0;
  float tf2Unsym = 0;
  bool operator==(const p35Input&) const = default;
};

struct p36Input {  // HSQ-profile
  std::string Project;
  std::string Identification;
  float h = 0;
  float b = 0;
  float a = 0;
  float c = 0;
  float tw = 0;
  float tf1 = 0;
  float tf2 = 0;
  bool operator==(const p36Input&) const = default;
};

struct p37Input {  // box profile
  std::string Project;
  std::string Identification;
  float h = 0;
  float b = 0;
  float tw = 0;
  float tf = 0;
  bool operator==(const p37Input&) const = default;
};

struct p38Input {  // tube
  std::string Project;
  std::string Identification;
  float d = 0;  // outer diameter
  float t = 0;  // wall thickness
  bool operator==(const p38Input&) const = default;
};

struct p39Input {  // U-profile
  std::string Project;
  std::string Identification;
  float h = 0;
  float b = 0;
  float a = 0;
  float tw = 0;
  float tf = 0;
  bool operator==(const p39Input&) const = default;
};

struct p40Input {  // X-profile
  std::string Project;
  std::string Identification;
  float h = 0;
  float b = 0;
  float t1 = 0;
  float t2 = 0;
  bool operator==(const p40Input&) const = default;
};

struct p41Input {  // HSQ-profile with separate bottom flange
  std::string Project;
  std::string Identification;
  float h = 0;
  float b1 = 0;
  float b2 = 0;
  float a = 0;
  float c = 0;
  float tw = 0;
  float tf1 = 0;
  float tf2 = 0;
  bool operator==(const p41Input&) const = default;
};

struct p42Input {  // C-profile
  std::string Project;
  std::string Identification;
  float h = 0;
  float b1 = 0;
  float b2 = 0;
  float t = 0;
  float r = 0;  // inner corner radius
  bool operator==(const p42Input&) const = default;
};

// ---- Stiffened plates: plate b1 x t1 and a stiffener --------------------------------------

struct p51Input {  // plate with flat bar from a size list
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;  // row of the stiffener list
  float b1 = 0;           // plate width
  float t1 = 0;           // plate thickness
  bool operator==(const p51Input&) const = default;
};

struct p52Input {  // plate with angle from a size list
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  float b1 = 0;
  float t1 = 0;
  bool operator==(const p52Input&) const = default;
};

struct p53Input {  // plate with welded L or T
  std::string Project;
  std::string Identification;
  float b1 = 0;
  float t1 = 0;
  float h = 0;
  float b = 0;
  float tw = 0;
  float tf = 0;
  float a = 0;  // web offset
  bool operator==(const p53Input&) const = default;
};

struct p54Input {  // plate with bulb flat from a size list
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  float b1 = 0;
  float t1 = 0;
  bool operator==(const p54Input&) const = default;
};

struct p55Input {  // plate with welded I
  std::string Project;
  std::string Identification;
  float b1 = 0;
  float t1 = 0;
  float h = 0;
  float b = 0;
  float tw = 0;
  float tf = 0;
  bool operator==(const p55Input&) const = default;
};

struct p56Input {  // plate with T from a size list
  std::string Project;
  std::string Identification;
  int16_t SizeIndex = 0;
  float b1 = 0;
  float t1 = 0;
  bool operator==(const p56Input&) const = default;
};

struct p57Input {  // plate with T given by dimensions or T-bulb from the list
  std::string Project;
  std::string Identification;
  int16_t StiffenerKind = 0;  // 0 T given by dimensions, 1 T-bulb from the list
  int16_t TBIndex = 0;        // row of the T-bulb list
  float b1 = 0;
  float t1 = 0;
  float h = 0;     // T
  float b = 0;
  float tw = 0;
  float tf = 0;
  float htb = 0;   // T-bulb height
  float twtb = 0;  // T-bulb web thickness
  bool operator==(const p57Input&) const = default;
};

struct p58Input {  // plate with lying channel
  std::string Project;
  std::string Identification;
  float b1 = 0;
  float t1 = 0;
  float h = 0;
  float b = 0;
  float tw = 0;
  float tf = 0;
  bool operator==(const p58Input&) const = default;
};

struct p59Input {  // plate with standing channel
  std::string Project;
  std::string Identification;
  float b1 = 0;
  float t1 = 0;
  float h = 0;
  float b = 0;
  float tw = 0;
  float tf = 0;
  bool operator==(const p59Input&) const = default;
};

struct p60Input {  // plate with square tube
  std::string Project;
  std::string Identification;
  float b1 = 0;
  float t1 = 0;
  float h = 0;  // side of the tube
  float t = 0;  // wall thickness
  bool operator==(const p60Input&) const = default;
};

struct p61Input {  // plate with rectangular tube
  std::string Project;
  std::string Identification;
  float b1 = 0;
  float t1 = 0;
  float h = 0;
  float b = 0;
  float t = 0;
  bool operator==(const p61Input&) const = default;
};

struct p62Input {  // plate with trapezoidal trough
  std::string Project;
  std::string Identification;
  float b1 = 0;
  float t1 = 0;
  float h = 0;
  float b = 0;
  float t = 0;
  float a = 0;
  bool operator==(const p62Input&) const = default;
};

// ---- Built-up sections -------------------------------------------------------------------

// Last index of the built-up tables: rectangles, strips and polygon points; cut-out
// points; characteristic points.
inline constexpr int kBuiltUpRows = 17;
inline constexpr int kCutOutPoints = 8;
inline constexpr int kCharPoints = 5;

template <class T>
using RowArray = std::array<T, kBuiltUpRows + 1>;
template <class T>
using CutOutArray = std::array<T, kCutOutPoints + 1>;
template <class T>
using CharPointArray = std::array<T, kCharPoints + 1>;

struct p71Input {  // built-up from rectangles
  std::string Project;
  std::string Identification;
  int16_t PartCount = 0;  // rectangles in use, rows 1 to PartCount
  int16_t CpCount = 0;    // characteristic points in use
  RowArray<float> b{};    // width
  RowArray<double> h{};   // height
  RowArray<float> Y{};    // y of the lower-left corner
  RowArray<double> Z{};   // z of the lower-left corner
  CharPointArray<float> CpY{};
  CharPointArray<double> CpZ{};
  bool operator==(const p71Input&) const = default;
};

struct p71State {  // working state of the rectangles section, not held by the document
  int16_t OriginAtCoG = 0;  // 1 after the section has been moved to its centre of gravity
  CharPointArray<double> CpWey{};  // section modulus about y at characteristic point j
  CharPointArray<double> CpWez{};  // section modulus about z at characteristic point j
  bool operator==(const p71State&) const = default;
};

struct p72Input {  // built-up from strips
  std::string Project;
  std::string Identification;
  int16_t StripCount = 0;
  int16_t CpCount = 0;
  RowArray<float> Y1{};   // start point
  RowArray<float> Y2{};   // end point
  RowArray<double> Z1{};
  RowArray<double> Z2{};
  RowArray<float> t{};    // thickness
  CharPointArray<float> CpY{};
  CharPointArray<double> CpZ{};
  bool operator==(const p72Input&) const = default;
};

struct p72State {  // working state of the strips section, not held by the document
  int16_t OriginAtCoG = 0;
  CharPointArray<double> CpWey{};
  CharPointArray<double> CpWez{};
  RowArray<double> StripLength{};  // length of strip i
  RowArray<double> StripAngle{};   // angle of strip i in radians, clockwise from y
  bool operator==(const p72State&) const = default;
};

struct p73Input {  // built-up polygon with up to two cut-outs
  std::string Project;
  std::string Identification;
  int16_t IntegrationPoints = 0;  // integration strips of the computation; not in the document
  int16_t PointCount = 0;
  int16_t CutOut1Count = 0;
  int16_t CutOut2Count = 0;
  int16_t CpCount = 0;
  int16_t CutOut1On = 0;  // 1 when the cut-out is present
  int16_t CutOut2On = 0;
  RowArray<double> Y1{};  // outer polygon
  RowArray<double> Z1{};
  CutOutArray<double> CutOut1Y{};
  CutOutArray<double> CutOut1Z{};
  CutOutArray<double> CutOut2Y{};
  CutOutArray<double> CutOut2Z{};
  CharPointArray<double> CpY{};
  CharPointArray<double> CpZ{};
  bool operator==(const p73Input&) const = default;
};

// The smaller and larger y and z of each edge of one polygon (edge i from point i to the next,
// the last edge back to point 1).
struct EdgeExtents {
  RowArray<double> MinY{};
  RowArray<double> MaxY{};
  RowArray<double> MinZ{};
  RowArray<double> MaxZ{};
  bool operator==(const EdgeExtents&) const = default;
};

struct p73State {  // working state of the polygon section, not held by the document
  int16_t OriginAtCoG = 0;
  // Results of each cut-out (0 while it is off), items 1 to 6: area, centroid z, centroid y,
  // the second moments about the y and z axes through the corner of the outer line's box and
  // the product moment about them (the section is integrated from that corner).
  std::array<double, 7> CutOut1Props{};
  std::array<double, 7> CutOut2Props{};
  CharPointArray<double> CpWey{};
  CharPointArray<double> CpWez{};
  EdgeExtents OuterEdges{};    // written by every computation of the polygon
  EdgeExtents CutOut1Edges{};
  EdgeExtents CutOut2Edges{};
  // The pending edit of left clicks on the figure, chosen in its context menu: 0 none, 1 insert
  // an outer point, 2 a cut-out 1 point, 3 a cut-out 2 point, 4 place a characteristic point,
  // 5 delete points, 6 move points.
  int16_t EditMode = 0;
  // True while the last recalculation found an outline that encloses no area: its warning is
  // shown as the section enters that state, not again while it lasts.
  bool NoArea = false;
  bool operator==(const p73State&) const = default;
};

// ---- Reinforced profiles -----------------------------------------------------------------

struct p91Input {  // HEA/HEB/IPE with reinforcement
  std::string Project;
  std::string Identification;
  int16_t Series = 0;  // 0 HEA, 1 HEB, 2 IPE
  int16_t SizeIndexHEA = 0;
  int16_t SizeIndexHEB = 0;
  int16_t SizeIndexIPE = 0;
  int16_t Reinf = 0;  // reinforcement kind 0 to 3
  float hr0 = 0;
  float br0 = 0;
  float twr0 = 0;
  float tfr0 = 0;
  float hr1 = 0;
  float tr1 = 0;
  float hr2 = 0;
  float br2 = 0;
  float tr2 = 0;
  float a3 = 0;
  float tr3 = 0;
  bool operator==(const p91Input&) const = default;
};

struct p92Input {  // I given by its dimensions, with reinforcement
  std::string Project;
  std::string Identification;
  float h = 0;
  float b = 0;
  float tw = 0;
  float tf = 0;
  int16_t Reinf = 0;  // reinforcement kind 0 to 3
  float hr0 = 0;
  float br0 = 0;
  float twr0 = 0;
  float tfr0 = 0;
  float hr1 = 0;
  float tr1 = 0;
  float hr2 = 0;
  float br2 = 0;
  float tr2 = 0;
  float a3 = 0;
  float tr3 = 0;
  bool operator==(const p92Input&) const = default;
};

struct p93Input {  // I with unequal flanges, with reinforcement
  std::string Project;
  std::string Identification;
  float h = 0;
  float b1 = 0;
  float b2 = 0;
  float tw = 0;
  float tf1 = 0;
  float tf2 = 0;
  int16_t Reinf = 0;  // reinforcement kind 0 to 2
  float hr0 = 0;
  float br0 = 0;
  float twr0 = 0;
  float tfr0 = 0;
  float hr1 = 0;
  float tr1 = 0;
  float hr2 = 0;
  float br2 = 0;
  float tr2 = 0;
  bool operator==(const p93Input&) const = default;
};

// ---- All blocks at once ------------------------------------------------------------------

struct InputBlocks {
  p01Input p01;
  p02Input p02;
  p03Input p03;
  p04Input p04;
  p05Input p05;
  p06Input p06;
  p08Input p08;
  p09Input p09;
  p10Input p10;
  p11Input p11;
  p12Input p12;
  p13Input p13;
  p14Input p14;
  p15Input p15;
  p16Input p16;
  p17Input p17;
  p18Input p18;
  p19Input p19;
  p20Input p20;
  p21Input p21;
  p22Input p22;
  p23Input p23;
  p24Input p24;
  p31Input p31;
  p32Input p32;
  p33Input p33;
  p34Input p34;
  p35Input p35;
  p36Input p36;
  p37Input p37;
  p38Input p38;
  p39Input p39;
  p40Input p40;
  p41Input p41;
  p42Input p42;
  p51Input p51;
  p52Input p52;
  p53Input p53;
  p54Input p54;
  p55Input p55;
  p56Input p56;
  p57Input p57;
  p58Input p58;
  p59Input p59;
  p60Input p60;
  p61Input p61;
  p62Input p62;
  p71Input p71;
  p72Input p72;
  p73Input p73;
  p81Input p81;
  p82Input p82;
  p83Input p83;
  p84Input p84;
  p85Input p85;
  p86Input p86;
  p87Input p87;
  p91Input p91;
  p92Input p92;
  p93Input p93;
  p101Input p101;
  p102Input p102;
  p103Input p103;
  p151Input p151;
  // Working states of the built-up types.
  p71State p71s;
  p72State p72s;
  p73State p73s;
  bool operator==(const InputBlocks&) const = default;
};

// One row per profile type with its input block's procedures: the new-document defaults,
// the dimensions a unit change rescales and the walk over its document block.
std::vector<TypeRow> BaseRows();

}  // namespace shell
