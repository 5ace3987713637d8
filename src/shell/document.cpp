#include "shell/document.h"

#include <cmath>
#include <iterator>
#include <optional>

#include "platform/checked.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "shell/block.h"
#include "shell/items.h"
#include "shell/registry.h"
#include "shell/unitbas.h"

namespace velmorabas {
namespace {

constexpr int kFormatMarker = 512;
constexpr int kOlderDocumentLimit = 455;  // a first item up to this is a material index

struct ReadFailure {};

// Writes items one per line, each line ending with CR LF.
class DocWriter : public shell::BlockVisitor {
 public:
  void Text(std::string& v) override { Put(v); }
  void Int(int16_t& v, int, int) override { Put(std::to_string(v)); }
  void PrintFormInt(int16_t& v) override {
    Put((v < 0 ? "-" : " ") + std::to_string(v < 0 ? -static_cast<int>(v) : v) + " ");
  }
  void Single(float& v) override { Put(platform::FileSingle(v)); }
  void Double(double& v) override { Put(platform::FileDouble(v)); }
  void Put(const std::string& line) {
    text += line;
    text += "\r\n";
  }
  std::string text;
};

int16_t ToItemInt(double v, int lo, int hi) {
  if (!std::isfinite(v)) throw ReadFailure{};
  double r = std::nearbyint(v);
  if (r < lo || r > hi) throw ReadFailure{};
  return static_cast<int16_t>(r);
}

float ToItemSingle(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 3.4028234663852886e38) throw ReadFailure{};
  return static_cast<float>(v);
}

// Reads the items of a document or a legacy file through the one item reader: text items are
// whole lines; a numeric item that is missing or not wholly a number fails the read, and so
// does a value outside its item's range. In a document every numeric item fills its line, as
// the writer puts them.
class FileReader : public shell::BlockVisitor {
 public:
  FileReader(platform::ItemReader& r, bool oneItemALine) : r_(r), oneItemALine_(oneItemALine) {}
  void Text(std::string& v) override {
    auto line = r_.Line();
    if (!line) throw ReadFailure{};
    v = *line;
  }
  void Int(int16_t& v, int lo, int hi) override { v = ToItemInt(Number(), lo, hi); }
  void PrintFormInt(int16_t& v) override { v = ToItemInt(Number(), INT16_MIN, INT16_MAX); }
  void Single(float& v) override { v = ToItemSingle(Number()); }
  void Double(double& v) override { v = Number(); }
  bool OlderDocument() const override { return older_; }
  void SetOlder(bool o) { older_ = o; }

 private:
  double Number() {
    const platform::NumberItem n = r_.Number();
    if (n.status != platform::NumberItem::Ok || (oneItemALine_ && !n.endsLine)) throw ReadFailure{};
    return n.value;
  }
  platform::ItemReader& r_;
  bool oneItemALine_;
  bool older_ = false;
};

// Checks a block against the ranges its document walk gives its integer items, so that a
// block read from elsewhere can always be written as a document and read back.
class RangeChecker : public shell::BlockVisitor {
 public:
  void Text(std::string&) override {}
  void Int(int16_t& v, int lo, int hi) override {
    if (v < lo || v > hi) inRange = false;
  }
  void PrintFormInt(int16_t&) override {}
  void Single(float&) override {}
  void Double(double&) override {}
  bool inRange = true;
};

// Checks the values a walk visits against the lower limits the type's window enforces on them
// (a typed entry would refuse a value below its limit).
class LimitChecker : public shell::BlockVisitor {
 public:
  LimitChecker(const shell::FieldLimits& limits, bool older) : limits_(limits), older_(older) {}
  void Text(std::string&) override {}
  void Int(int16_t&, int, int) override {}
  void PrintFormInt(int16_t&) override {}
  void Single(float& v) override { Check(&v, v); }
  void Double(double& v) override { Check(&v, static_cast<float>(v)); }
  bool OlderDocument() const override { return older_; }
  bool within = true;

 private:
  // A value the window stored at its limit in one unit and that a change of unit rescaled
  // may lie a few single-precision steps below the limit in another (0.01 cm is 0.099999994
  // mm): such a value is the limit, and the file the program wrote opens again.
  void Check(const void* field, float v) {
    for (const shell::FieldLimit& l : limits_) {
      if (l.field != field) continue;
      const float least = l.least > 0 ? l.least * (1 - kRescaleSlack) : l.least;
      if (!(l.above && l.least <= 0 ? v > least : v >= least)) within = false;
    }
  }
  static constexpr float kRescaleSlack = 1e-6f;  // some eight steps of single precision
  const shell::FieldLimits& limits_;
  bool older_;
};

// True when every value the walk visits in the program's blocks lies within its window's
// limits, in the dimension unit now in force.
template <class Walk>
bool WithinLimits(shell::Program& p, const shell::TypeRow& row, bool older, Walk walk) {
  if (!row.limits) return true;
  shell::FieldLimits limits;
  row.limits(p, p.Inputs, limits);
  LimitChecker check(limits, older);
  walk(check);
  return check.within;
}

// A material's density: a number above 0, as the material list holds them. Only for an index
// at which the list holds no material (no material list was found, and the program wrote the
// 0 it holds there) is 0 what the file can hold.
void CheckDensity(const shell::Program& p, int16_t index, float density) {
  if (density > 0) return;
  const auto at = static_cast<std::size_t>(index);
  const bool noMaterial = index >= 0 && index < shell::kMaxMaterials &&
                          p.Materials.Name[at].empty() && p.Materials.Density[at] == 0;
  if (!(density == 0 && noMaterial)) throw ReadFailure{};
}

struct Header {
  bool older = false;
  int16_t materialIndex = 0;
  float density = 0;
  int16_t choices[8] = {};
  int16_t typeCode = 0;
};

int16_t* Choice(shell::Units& u, int i) {
  int16_t* fields[8] = {&u.WeightUnit,   &u.WeightDecimals, &u.PerimeterUnit, &u.PerimeterDecimals,
                        &u.SecDimUnit,   &u.SecDimDecimals, &u.SecPropUnit,   &u.SecPropDecimals};
  return fields[i];
}

// The last value of each of the eight choices, as the Units window offers them: the units
// of its lists and 0 to 4 decimals.
constexpr int kLastDecimals = 4;
constexpr int kLastChoice[8] = {
    static_cast<int>(std::size(shell::kWeightUnits)) - 1,    kLastDecimals,
    static_cast<int>(std::size(shell::kPerimeterUnits)) - 1, kLastDecimals,
    static_cast<int>(std::size(shell::kDimensionUnits)) - 1, kLastDecimals,
    static_cast<int>(std::size(shell::kPropertyUnits)) - 1,  kLastDecimals};

// Records the block of a type from a staging copy of the blocks, walked by the given reader.
std::vector<shell::Item> StageBlock(const shell::Program& p, const shell::TypeRow& row,
                                    shell::BlockVisitor& reader, bool older) {
  shell::InputBlocks staging = p.Inputs;
  row.walkBlock(staging, reader);
  shell::ItemRecorder rec(older);
  row.walkBlock(staging, rec);
  return std::move(rec.items);
}

void ApplyBlock(shell::Program& p, const shell::TypeRow& row, const std::vector<shell::Item>& items,
                bool older) {
  shell::ItemReplayer replay(items, older);
  row.walkBlock(p.Inputs, replay);
}

}  // namespace

std::string DocumentText(shell::Program& p) {
  DocWriter w;
  shell::Units& u = p.Units;
  int16_t mi = p.Document.MaterialIndex;
  float density = mi >= 0 && mi < shell::kMaxMaterials ? p.Materials.Density[static_cast<std::size_t>(mi)] : 0.0f;
  w.Put(std::to_string(kFormatMarker));
  w.Put(std::to_string(mi));
  w.Single(density);
  for (int i = 0; i < 8; ++i) w.Put(std::to_string(*Choice(u, i)));
  w.Put(std::to_string(p.Document.CurrentType));
  if (const shell::TypeRow* row = p.registry.Find(p.Document.CurrentType); row && row->walkBlock)
    row->walkBlock(p.Inputs, w);
  return w.text;
}

FileStatus WriteDocument(shell::Program& p, const std::string& path) {
  int code = p.Document.CurrentType;
  if (code < 0 || code >= shell::kTypeCodes) return FileStatus::WriteFailed;
  switch (platform::WriteFileSafely(path, DocumentText(p))) {
    case platform::FileResult::Ok: break;
    case platform::FileResult::NotFound: return FileStatus::NotFound;
    case platform::FileResult::Failed: return FileStatus::WriteFailed;
  }
  p.Document.FileName[static_cast<std::size_t>(code)] = path;
  return FileStatus::Ok;
}

FileStatus ReadDocument(shell::Program& p, const std::string& path) {
  std::string text;
  switch (platform::ReadWholeFile(path, text)) {
    case platform::FileResult::Ok: break;
    case platform::FileResult::NotFound: return FileStatus::NotFound;
    case platform::FileResult::Failed: return FileStatus::Unreadable;
  }
  return ReadDocumentText(p, std::move(text), path);
}

FileStatus ReadDocumentText(shell::Program& p, std::string text, const std::string& path) {
  // Read and check everything into staging first (a byte-order mark is no item).
  Header h;
  std::vector<shell::Item> block;
  const shell::TypeRow* row = nullptr;
  try {
    platform::ItemReader r(std::move(text));
    FileReader reader(r, /*oneItemALine=*/true);
    int16_t first = 0;
    reader.Int(first, INT16_MIN, INT16_MAX);
    h.older = first <= kOlderDocumentLimit;
    if (h.older) {
      if (first < 0 || first >= shell::kMaxMaterials) throw ReadFailure{};
      h.materialIndex = first;
    } else {
      reader.Int(h.materialIndex, 0, shell::kMaxMaterials - 1);
    }
    reader.Single(h.density);
    CheckDensity(p, h.materialIndex, h.density);
    for (int i = 0; i < 8; ++i) reader.Int(h.choices[i], 0, kLastChoice[i]);
    reader.Int(h.typeCode, 0, shell::kTypeCodes - 1);
    reader.SetOlder(h.older);
    row = shell::IsTypeCode(h.typeCode) ? p.registry.Find(h.typeCode) : nullptr;
    if (row && row->walkBlock) block = StageBlock(p, *row, reader, h.older);
  } catch (const ReadFailure&) {
    return FileStatus::Unreadable;
  }

  // Apply: unit set-up (which rescales the stored dimensions of every type into the
  // document's unit), then the block, which the file holds in that unit. A value of another
  // type that the new unit cannot hold refuses the whole document: units and blocks go back
  // as they were, and the header is applied only after that check.
  shell::InputBlocks savedInputs = p.Inputs;
  shell::Units savedUnits = p.Units;
  for (int i = 0; i < 8; ++i) *Choice(p.Units, i) = h.choices[i];
  unitbas::ApplyAll(p);
  if (row && row->walkBlock) ApplyBlock(p, *row, block, h.older);
  // The block's values are judged in the document's unit, as a window in that unit would.
  FileStatus refused = FileStatus::Ok;
  if (!unitbas::AllDimensionsFinite(p))
    refused = FileStatus::UnitOverflow;
  else if (row && row->walkBlock &&
           !WithinLimits(p, *row, h.older, [&](shell::BlockVisitor& v) { row->walkBlock(p.Inputs, v); }))
    refused = FileStatus::Unreadable;
  if (refused != FileStatus::Ok) {
    p.Inputs = std::move(savedInputs);
    p.Units = std::move(savedUnits);
    return refused;
  }
  p.Document.MaterialIndex = h.materialIndex;
  p.Materials.Density[static_cast<std::size_t>(h.materialIndex)] = h.density;
  p.Document.CurrentType = h.typeCode;
  p.Document.FileName[static_cast<std::size_t>(h.typeCode)] = path;
  return FileStatus::Ok;
}

FileStatus ReadLegacyFile(shell::Program& p, int code, const std::string& path) {
  std::string text;
  switch (platform::ReadWholeFile(path, text)) {
    case platform::FileResult::Ok: break;
    case platform::FileResult::NotFound: return FileStatus::NotFound;
    case platform::FileResult::Failed: return FileStatus::Unreadable;
  }
  return ReadLegacyText(p, code, std::move(text), path);
}

FileStatus ReadLegacyText(shell::Program& p, int code, std::string text, const std::string& path) {
  const shell::TypeRow* row = p.registry.Find(code);
  if (!row || !row->walkLegacy) return FileStatus::Unreadable;

  // The file holds millimetres: the unit choices go back to their defaults before it is read,
  // which brings every stored dimension back to millimetres. A file that fails restores the
  // blocks and units as they were.
  shell::InputBlocks savedInputs = p.Inputs;
  shell::Units savedUnits = p.Units;
  unitbas::ResetUnitChoices(p);
  unitbas::ApplyAll(p);
  shell::LegacyFrame frame;
  try {
    platform::ItemReader r(std::move(text));
    FileReader reader(r, /*oneItemALine=*/false);
    row->walkLegacy(p.Inputs, frame, reader);
    if (frame.MaterialIndex >= 0) CheckDensity(p, frame.MaterialIndex, frame.Density);
    if (row->walkBlock) {
      RangeChecker check;
      row->walkBlock(p.Inputs, check);
      if (!check.inRange) throw ReadFailure{};
    }
    shell::LegacyFrame seen;
    if (!WithinLimits(p, *row, false, [&](shell::BlockVisitor& v) { row->walkLegacy(p.Inputs, seen, v); }))
      throw ReadFailure{};
  } catch (const ReadFailure&) {
    p.Inputs = std::move(savedInputs);
    p.Units = std::move(savedUnits);
    return FileStatus::Unreadable;
  }
  if (!unitbas::AllDimensionsFinite(p)) {
    p.Inputs = std::move(savedInputs);
    p.Units = std::move(savedUnits);
    return FileStatus::UnitOverflow;
  }
  p.Document.CurrentType = static_cast<int16_t>(code);
  if (frame.MaterialIndex >= 0 && frame.MaterialIndex < shell::kMaxMaterials) {
    p.Document.MaterialIndex = frame.MaterialIndex;
    p.Materials.Density[static_cast<std::size_t>(frame.MaterialIndex)] = frame.Density;
  }
  p.Document.FileName[static_cast<std::size_t>(code)] = path;
  return FileStatus::Ok;
}

}  // namespace velmorabas
