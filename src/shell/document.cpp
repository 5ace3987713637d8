#include "shell/document.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/checked.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "shell/block.h"
#include "shell/items.h"
#include "shell/matbas.h"
#include "shell/registry.h"
#include "shell/unitbas.h"

namespace velmorabas {
namespace {

constexpr int kFormatMarker = 512;
constexpr int kOlderDocumentLimit = 455;  // a first item up to this is a material index

// A file refused: where and why, in a few words ("line 17: tf 0.05 is below 0.1 mm").
struct ReadFailure {
  std::string why;
};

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

// "26 is outside 0 to 25", the words of an integer item beyond its range.
std::string OutsideRange(double v, int lo, int hi) {
  return platform::FileDouble(v) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi);
}

// The range that a type's document walk gives a field's integer item (nothing for a field the
// walk does not visit as one).
using OwnRange = std::function<std::optional<std::pair<int, int>>(const void* field)>;

// Finds the range the walk gives one field.
class RangeFinder : public shell::BlockVisitor {
 public:
  explicit RangeFinder(const void* field) : field_(field) {}
  void Text(std::string&) override {}
  void Int(int16_t& v, int lo, int hi) override {
    if (&v == field_) range = {lo, hi};
  }
  void PrintFormInt(int16_t& v) override {
    if (&v == field_) range = {INT16_MIN, INT16_MAX};
  }
  void Single(float&) override {}
  void Double(double&) override {}
  std::optional<std::pair<int, int>> range;

 private:
  const void* field_;
};

// Reads the items of a document or a legacy file through the one item reader: text items are
// whole lines; a numeric item that is missing or not wholly a number fails the read, and so
// does a value outside its item's range. An integer item's range is its own: what the walk
// being read gives it, narrowed, where the reader is told of it, by the range the type's
// document walk gives the same field (a legacy file's size index or kind is judged by the
// document's, at once, and so is a value beyond what its 16 bits hold: "40000 is outside 0 to
// 1", not the field's storage). In a document every numeric item fills its line, as the writer
// puts them. The line of every field read is kept, so that a check made after the read can
// name it.
class FileReader : public shell::BlockVisitor {
 public:
  FileReader(platform::ItemReader& r, bool oneItemALine, OwnRange ownRange = {})
      : r_(r), oneItemALine_(oneItemALine), ownRange_(std::move(ownRange)) {}
  void Text(std::string& v) override {
    auto line = r_.Line();
    if (!line) throw ReadFailure{platform::OnLine(r_.NextLine(), "missing")};
    v = *line;
  }
  void Int(int16_t& v, int lo, int hi) override { v = ToInt(&v, WholeNumber(&v), lo, hi); }
  void PrintFormInt(int16_t& v) override { v = ToInt(&v, WholeNumber(&v), INT16_MIN, INT16_MAX); }
  void Single(float& v) override {
    const double d = Number(&v);
    if (std::fabs(d) > 3.4028234663852886e38) Refuse(platform::FileDouble(d) + " is too large");
    v = static_cast<float>(d);
  }
  void Double(double& v) override { v = Number(&v); }
  // A whole-number item that no field holds (the first item of a document, a marker or a
  // material index as its value says): any whole number.
  double Whole(const void* field) { return WholeNumber(field); }
  bool OlderDocument() const override { return older_; }
  void SetOlder(bool o) { older_ = o; }
  // The name of a field's integer item in its refusal ("material index 11 is outside 0 to 10").
  void NameField(const void* field, std::string name) { names_[field] = std::move(name); }
  // The line the item of a field stood on (0 for a field not read).
  int LineOf(const void* field) const {
    auto at = lines_.find(field);
    return at == lines_.end() ? 0 : at->second;
  }
  [[noreturn]] void Refuse(const std::string& reason) const {
    throw ReadFailure{platform::OnLine(line_, reason)};
  }

 private:
  platform::NumberItem Item(const void* field) {
    const platform::NumberItem n = r_.Number();
    line_ = n.line;
    if (n.status != platform::NumberItem::Ok) Refuse(platform::ItemProblem(n));
    if (oneItemALine_ && !n.endsLine) Refuse("more than one item");
    lines_[field] = n.line;
    return n;
  }
  double Number(const void* field) { return Item(field).value; }
  // An index, a count, a kind, a flag or a choice: a fraction there is a damaged item, never
  // rounded to a neighbour (a material index 2.7 is no material); a whole number written with
  // a point or an exponent ("3.0", "3E0") is that number.
  double WholeNumber(const void* field) {
    const platform::NumberItem n = Item(field);
    if (!n.whole) Refuse("not a whole number");
    return n.value;
  }
  int16_t ToInt(const void* field, double v, int lo, int hi) const {
    if (ownRange_)
      if (const auto own = ownRange_(field)) {
        lo = std::max(lo, own->first);
        hi = std::min(hi, own->second);
      }
    if (v >= lo && v <= hi) return static_cast<int16_t>(v);
    auto name = names_.find(field);
    Refuse((name == names_.end() ? "" : name->second + " ") + OutsideRange(v, lo, hi));
  }
  platform::ItemReader& r_;
  bool oneItemALine_;
  OwnRange ownRange_;
  bool older_ = false;
  int line_ = 0;
  std::map<const void*, int> lines_;
  std::map<const void*, std::string> names_;
};

// The first value a check refuses: its field and why.
struct Refusal {
  const void* field = nullptr;
  std::string reason;
};

// The name of a value in its window's limit message (" tf >= 0.1 " names tf).
std::string LimitName(const char* message) {
  std::string_view m = message ? message : "";
  const std::size_t first = m.find_first_not_of(' ');
  if (first == std::string_view::npos) return "a value";
  const std::size_t end = m.find_first_of(" <>=", first);
  return std::string(m.substr(first, end == std::string_view::npos ? end : end - first));
}

// Checks the values a walk visits against the lower limits the type's window enforces on them
// (a typed entry would refuse a value below its limit).
class LimitChecker : public shell::BlockVisitor {
 public:
  LimitChecker(const shell::FieldLimits& limits, bool older, std::string unit)
      : limits_(limits), older_(older), unit_(std::move(unit)) {}
  void Text(std::string&) override {}
  void Int(int16_t&, int, int) override {}
  void PrintFormInt(int16_t&) override {}
  void Single(float& v) override { Check(&v, v); }
  void Double(double& v) override { Check(&v, static_cast<float>(v)); }
  bool OlderDocument() const override { return older_; }
  Refusal refused;

 private:
  // A value the window stored at its limit in one unit and that a change of unit rescaled
  // may lie a few single-precision steps below the limit in another (0.01 cm is 0.099999994
  // mm): such a value is the limit, and the file the program wrote opens again.
  void Check(const void* field, float v) {
    for (const shell::FieldLimit& l : limits_) {
      if (l.field != field || refused.field) continue;
      const float least = l.least > 0 ? l.least * (1 - kRescaleSlack) : l.least;
      const bool above = l.above && l.least <= 0;
      if (above ? v > least : v >= least) continue;
      refused = {field, LimitName(l.message) + " " + platform::ShortSingle(v) +
                            (above ? " is not above " : " is below ") +
                            platform::ShortSingle(l.least) + unit_};
    }
  }
  static constexpr float kRescaleSlack = 1e-6f;  // some eight steps of single precision
  const shell::FieldLimits& limits_;
  bool older_;
  std::string unit_;
};

// The first value of the blocks that the walk visits and that lies beyond its window's limits,
// in the dimension unit now in force; nothing when all lie within them.
template <class Walk>
Refusal BeyondLimits(shell::Program& p, shell::InputBlocks& blocks, const shell::TypeRow& row,
                     bool older, Walk walk) {
  if (!row.limits) return {};
  shell::FieldLimits limits;
  row.limits(p, blocks, limits);
  LimitChecker check(limits, older, p.Units.SecDimSuffix);
  walk(check);
  return check.refused;
}

// A refusal found by a check after the read, on the line its field was read from.
std::string Where(const FileReader& reader, const Refusal& r) {
  const int line = reader.LineOf(r.field);
  return line > 0 ? platform::OnLine(line, r.reason) : r.reason;
}
[[noreturn]] void RefuseAt(const FileReader& reader, const Refusal& r) { throw ReadFailure{Where(reader, r)}; }

// A material's density in a file: a number above 0, or 0 where the file was written without
// a density for its material (the reading program's own density for it is then used).
void CheckDensity(const FileReader& reader, const float& density) {
  if (density >= 0) return;
  RefuseAt(reader, {&density, "density " + platform::ShortSingle(density) + " is not above 0"});
}

// A file's material becomes the current one, with the file's density; a density of 0 leaves
// the one the material list holds, and the note says so.
void StageMaterial(const shell::Program& p, int16_t index, float density, StagedFile& file,
                   ReadReport* report) {
  file.materialIndex = index;
  file.density = density > 0 ? density : 0;
  if (!(density > 0) && report) report->note = matbas::DensityZeroNote(p, index, file.path);
}

// A read works on the program's own inputs and units (the unit set-up rescales every type's
// dimensions in place) and hands them over to the staged file once the file is judged sound:
// on every way out the program has its inputs and units back as they were, whatever failed.
class InPlace {
 public:
  explicit InPlace(shell::Program& p) : p_(p), inputs_(p.Inputs), units_(p.Units) {}
  InPlace(const InPlace&) = delete;
  InPlace& operator=(const InPlace&) = delete;
  ~InPlace() { PutBack(); }
  void HandOver(StagedFile& file) {
    file.inputs = std::move(p_.Inputs);
    file.units = std::move(p_.Units);
    PutBack();
  }

 private:
  void PutBack() {
    if (back_) return;
    static_assert(std::is_nothrow_move_assignable_v<shell::InputBlocks> &&
                  std::is_nothrow_move_assignable_v<shell::Units>);
    p_.Inputs = std::move(inputs_);
    p_.Units = std::move(units_);
    back_ = true;
  }
  shell::Program& p_;
  shell::InputBlocks inputs_;
  shell::Units units_;
  bool back_ = false;
};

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
constexpr const char* kChoiceName[8] = {"weight unit",    "weight decimals",    "perimeter unit",
                                        "perimeter decimals", "dimension unit", "dimension decimals",
                                        "property unit",  "property decimals"};

// Reads the block of a type into a staging copy of the blocks, and records its items.
std::vector<shell::Item> StageBlock(shell::InputBlocks& staging, const shell::TypeRow& row,
                                    shell::BlockVisitor& reader, bool older) {
  row.WalkBlock(staging, reader);
  shell::ItemRecorder rec(older);
  row.WalkBlock(staging, rec);
  return std::move(rec.items);
}

void ApplyBlock(shell::Program& p, const shell::TypeRow& row, const std::vector<shell::Item>& items,
                bool older) {
  shell::ItemReplayer replay(items, older);
  row.WalkBlock(p.Inputs, replay);
}

FileStatus Refuse(ReadReport* report, FileStatus status, std::string why) {
  if (report) report->why = std::move(why);
  return status;
}

// Reads the whole file; a file that cannot be read says why.
FileStatus ReadFile(const std::string& path, std::string& text, ReadReport* report) {
  std::string why;
  switch (platform::ReadWholeFile(path, text, &why)) {
    case platform::FileResult::Ok: return FileStatus::Ok;
    case platform::FileResult::NotFound: return FileStatus::NotFound;
    case platform::FileResult::Failed: break;
  }
  return Refuse(report, FileStatus::Unreadable, std::move(why));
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
  if (const shell::TypeRow* row = p.registry.Find(p.Document.CurrentType); row && row->walkItems)
    row->WalkBlock(p.Inputs, w);
  return w.text;
}

FileStatus WriteDocument(shell::Program& p, const std::string& path) {
  int code = p.Document.CurrentType;
  if (code < 0 || code >= shell::kTypeCodes) return FileStatus::WriteFailed;
  // The name is made before the file is written, and swapped in once it is.
  std::string name = path;
  switch (platform::WriteFileSafely(path, DocumentText(p))) {
    case platform::FileResult::Ok: break;
    case platform::FileResult::NotFound: return FileStatus::NotFound;
    case platform::FileResult::Failed: return FileStatus::WriteFailed;
  }
  p.Document.FileName[static_cast<std::size_t>(code)].swap(name);
  return FileStatus::Ok;
}

namespace {

FileStatus StageDocumentText(shell::Program& p, std::string text, const std::string& path,
                             StagedFile& file, ReadReport* report) {
  // Read and check everything into staging first (a byte-order mark is no item).
  Header h;
  std::vector<shell::Item> block;
  const shell::TypeRow* row = nullptr;
  platform::ItemReader r(std::move(text));
  FileReader reader(r, /*oneItemALine=*/true);
  shell::InputBlocks staging = p.Inputs;
  try {
    reader.NameField(&h.materialIndex, "material index");
    for (int i = 0; i < 8; ++i) reader.NameField(&h.choices[i], kChoiceName[i]);
    reader.NameField(&h.typeCode, "type code");
    // Above 455 the first item is the format marker, whose value is not kept: any whole
    // number; up to 455 it is the material index.
    double first = 0;
    first = reader.Whole(&first);
    h.older = first <= kOlderDocumentLimit;
    if (h.older) {
      if (first < 0 || first >= shell::kMaxMaterials)
        reader.Refuse("material index " + OutsideRange(first, 0, shell::kMaxMaterials - 1));
      h.materialIndex = static_cast<int16_t>(first);
    } else {
      reader.Int(h.materialIndex, 0, shell::kMaxMaterials - 1);
    }
    reader.Single(h.density);
    CheckDensity(reader, h.density);
    for (int i = 0; i < 8; ++i) reader.Int(h.choices[i], 0, kLastChoice[i]);
    reader.Int(h.typeCode, 0, shell::kTypeCodes - 1);
    reader.SetOlder(h.older);
    row = shell::IsTypeCode(h.typeCode) ? p.registry.Find(h.typeCode) : nullptr;
    if (row && row->walkItems) block = StageBlock(staging, *row, reader, h.older);
  } catch (const ReadFailure& f) {
    return Refuse(report, FileStatus::Unreadable, f.why);
  }

  // Apply: unit set-up (which rescales the stored dimensions of every type into the
  // document's unit), then the block, which the file holds in that unit. A value of another
  // type that the new unit cannot hold refuses the whole document: units and blocks go back
  // as they were. The rest of the header (material, type, file name) is staged after the
  // checks, and nothing is in force before the staged file is taken.
  file.path = path;
  InPlace work(p);
  for (int i = 0; i < 8; ++i) *Choice(p.Units, i) = h.choices[i];
  unitbas::ApplyAll(p);
  if (row && row->walkItems) ApplyBlock(p, *row, block, h.older);
  if (!unitbas::AllDimensionsFinite(p)) return FileStatus::UnitOverflow;
  // The block's values are judged in the document's unit, as a window in that unit would.
  if (row && row->walkItems) {
    const Refusal beyond = BeyondLimits(p, staging, *row, h.older,
                                        [&](shell::BlockVisitor& v) { row->WalkBlock(staging, v); });
    if (beyond.field) return Refuse(report, FileStatus::Unreadable, Where(reader, beyond));
  }
  if (row && row->afterRead) row->afterRead(p);
  StageMaterial(p, h.materialIndex, h.density, file, report);
  file.typeCode = h.typeCode;
  work.HandOver(file);
  return FileStatus::Ok;
}

FileStatus StageLegacyText(shell::Program& p, int code, std::string text, const std::string& path,
                           StagedFile& file, ReadReport* report) {
  const shell::TypeRow* row = p.registry.Find(code);
  if (!row || !row->walkLegacy)
    return Refuse(report, FileStatus::Unreadable, "type " + std::to_string(code) + " has no legacy reader");

  // The file holds millimetres: the unit choices go back to their defaults before it is read,
  // which brings every stored dimension back to millimetres. A file that fails leaves the
  // blocks and units as they were.
  file.path = path;
  InPlace work(p);
  unitbas::ResetUnitChoices(p);
  unitbas::ApplyAll(p);
  shell::LegacyFrame frame;
  try {
    platform::ItemReader r(std::move(text));
    // The file's integer items are judged by the ranges of the document's.
    FileReader reader(r, /*oneItemALine=*/false, [&p, row](const void* field) {
      RangeFinder find(field);
      if (row->walkItems) row->WalkBlock(p.Inputs, find);
      return find.range;
    });
    reader.NameField(&frame.MaterialIndex, "material index");
    row->walkLegacy(p.Inputs, frame, reader);
    if (frame.MaterialIndex >= 0) CheckDensity(reader, frame.Density);
    shell::LegacyFrame seen;
    const Refusal beyond = BeyondLimits(p, p.Inputs, *row, false, [&](shell::BlockVisitor& v) {
      row->walkLegacy(p.Inputs, seen, v);
    });
    if (beyond.field) RefuseAt(reader, beyond);
  } catch (const ReadFailure& f) {
    return Refuse(report, FileStatus::Unreadable, f.why);
  }
  if (!unitbas::AllDimensionsFinite(p)) return FileStatus::UnitOverflow;
  if (row->afterRead) row->afterRead(p);
  if (frame.MaterialIndex >= 0 && frame.MaterialIndex < shell::kMaxMaterials)
    StageMaterial(p, frame.MaterialIndex, frame.Density, file, report);
  file.typeCode = static_cast<int16_t>(code);
  work.HandOver(file);
  return FileStatus::Ok;
}

// Reads a whole file and stages it by `stage`.
template <class Stage>
FileStatus StageFile(const std::string& path, ReadReport* report, Stage&& stage) {
  std::string text;
  if (FileStatus st = ReadFile(path, text, report); st != FileStatus::Ok) return st;
  return stage(std::move(text));
}

// Stages a file and takes it when it is sound.
template <class Stage>
FileStatus StageAndTake(shell::Program& p, Stage&& stage) {
  StagedFile file;
  const FileStatus st = stage(file);
  if (st == FileStatus::Ok) TakeStaged(p, std::move(file));
  return st;
}

}  // namespace

FileStatus StageDocument(shell::Program& p, const std::string& path, StagedFile& file,
                         ReadReport* report) {
  return StageFile(path, report, [&](std::string text) {
    return StageDocumentText(p, std::move(text), path, file, report);
  });
}

FileStatus StageLegacyFile(shell::Program& p, int code, const std::string& path, StagedFile& file,
                           ReadReport* report) {
  return StageFile(path, report, [&](std::string text) {
    return StageLegacyText(p, code, std::move(text), path, file, report);
  });
}

void TakeStaged(shell::Program& p, StagedFile&& file) noexcept {
  p.Inputs = std::move(file.inputs);
  p.Units = std::move(file.units);
  if (file.materialIndex >= 0) {
    p.Document.MaterialIndex = file.materialIndex;
    if (file.density > 0) p.Materials.Density[static_cast<std::size_t>(file.materialIndex)] = file.density;
  }
  p.Document.CurrentType = file.typeCode;
  p.Document.FileName[static_cast<std::size_t>(file.typeCode)] = std::move(file.path);
}

FileStatus ReadDocument(shell::Program& p, const std::string& path, ReadReport* report) {
  return StageAndTake(p, [&](StagedFile& file) { return StageDocument(p, path, file, report); });
}

FileStatus ReadDocumentText(shell::Program& p, std::string text, const std::string& path,
                            ReadReport* report) {
  return StageAndTake(p, [&](StagedFile& file) {
    return StageDocumentText(p, std::move(text), path, file, report);
  });
}

FileStatus ReadLegacyFile(shell::Program& p, int code, const std::string& path, ReadReport* report) {
  return StageAndTake(p, [&](StagedFile& file) { return StageLegacyFile(p, code, path, file, report); });
}

FileStatus ReadLegacyText(shell::Program& p, int code, std::string text, const std::string& path,
                          ReadReport* report) {
  return StageAndTake(p, [&](StagedFile& file) {
    return StageLegacyText(p, code, std::move(text), path, file, report);
  });
}

}  // namespace velmorabas
