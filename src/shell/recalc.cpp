#include "shell/recalc.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/checked.h"
#include "platform/putback.h"
#include "shell/profileframe.h"
#include "shell/registry.h"
#include "shell/unitbas.h"

namespace velmorabas {

const char* DispatchTypeName(int code) {
  switch (code) {
    case 1: return "HEA ";
    case 2: return "HEB ";
    case 3: return "HEM ";
    case 4: return "IPE ";
    case 5: return "INP ";
    case 6: return "UPE ";
    case 8: return "UNP ";
    case 9: case 10: case 11: return "L ";
    case 12: return "BF ";
    case 13: case 15: return "RHS ";
    case 14: case 16: return "CFRHS ";
    case 17: return "CHS ";
    case 18: return "I ";
    case 19: return "T ";
    case 20: return "T-bulb";
    case 21: return "Solid square";
    case 22: return "Solid rectangle";
    case 23: return "Solid roundbar";
    case 24: return "Rail ";
    case 31: case 32: return "I-profile";
    case 33: return "T-profile";
    case 34: return "L-profile";
    case 35: case 37: return "Box-profile";
    case 36: case 41: return "HSQ-profile";
    case 38: return "Tube";
    case 39: return "U-profile";
    case 40: return "X-profile";
    case 42: return "C-profile";
    case 71: return "Built up - type 1";
    case 72: return "Built up - type 2";
    case 73: return "Built up - type 3";
    case 81: return "DIPEX ";
    case 82: return "DIMEL ";
    case 83: return "DIP ";
    case 84: return "DIMAX ";
    case 85: return "INP-old ";
    case 86: case 87: return "L-old ";
    case 91: return "HEA/HEB/IPE - reinforced ";
    case 92: case 93: return "I - Reinforced ";
    case 102: return "J ";
    case 151: return "Oval ";
    default: break;
  }
  if (code >= 51 && code <= 62) return "Stiffened plate";
  return "";  // 101 and 103 set their name by series; other codes have no type
}

namespace {

constexpr std::string_view kCaptionPrefix = "Velmora: Filename: ";

std::string_view CurrentFileName(const shell::Program& p) {
  const int code = p.Document.CurrentType;
  return code >= 0 && code < shell::kTypeCodes
             ? std::string_view(p.Document.FileName[static_cast<std::size_t>(code)])
             : std::string_view();
}

}  // namespace

void MainCaption::Make(shell::Program& p, std::string_view fileName) {
  const platform::Form* main = p.forms.Find("velmora");
  const std::string_view shown = main ? std::string_view(main->caption()) : std::string_view();
  const bool same = !main || (shown.size() == kCaptionPrefix.size() + fileName.size() &&
                              shown.starts_with(kCaptionPrefix) && shown.ends_with(fileName));
  if (!same) {
    std::string caption;
    caption.reserve(kCaptionPrefix.size() + fileName.size());
    caption += kCaptionPrefix;
    caption += fileName;
    text_.swap(caption);
  }
  differs_ = !same;
  made_ = true;
}

void MainCaption::MakeCurrent(shell::Program& p) { Make(p, CurrentFileName(p)); }

void MainCaption::KeepShown(shell::Program& p) {
  const platform::Form* main = p.forms.Find("velmora");
  std::string shown = main ? main->caption() : std::string();
  text_.swap(shown);
  differs_ = main != nullptr;
  made_ = true;
}

void MainCaption::Show(shell::Program& p) {
  if (!differs_) return;
  if (platform::Form* main = p.forms.Find("velmora")) main->SwapCaption(text_);
}

void SetMainCaption(shell::Program& p) {
  MainCaption caption;
  caption.MakeCurrent(p);
  caption.Show(p);
}

void DrawFigure(shell::Program& p) {
  if (const auto& draw = p.registry.hooks().drawFigure) draw(p);
}

std::string FailureCause(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const platform::RuntimeFault& fault) {
    return fault.cause().empty() ? fault.what() : fault.cause();
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return kUnknownFailure;
}

namespace {

// An open Material window shows the material and density that the recalculation uses.
void FollowMaterial(shell::Program& p) {
  if (const auto& follow = p.registry.hooks().followMaterial) follow(p);
}

// ---- The check of a compute's values ---------------------------------------------------------
//
// One check for every type: every value a compute leaves is a number that shows as one (not an
// infinity) in the units in force, and every value it wrote that a section has only as a
// positive number is above 0; else the section is refused, as too large to compute or as no
// section.

using Value = double shell::Results::*;
using Quantity = unitbas::Quantity;

// What a value of the results is by nature.
enum class Nature : uint8_t {
  Any,        // of either sign or 0
  Size,       // above 0: a section has it only so
  ShearArea,  // a size, or 0 where the type says so (zeroShearAreas)
};

struct ResultValue {
  Value field;
  Quantity quantity;
  int power;  // of a property
  Nature nature;
};

using R = shell::Results;
using enum unitbas::Quantity;
using enum Nature;

// Every value of the results. Sizes by nature: the areas, the second moments, the radii of
// gyration, the elastic and plastic moduli, the distances of the angles' fibres from their
// principal axes and the perimeter area. Of either sign or 0: the coordinates of a centre of
// gravity, a plastic axis and a shear centre (measured from an edge or an axis the type names),
// the product moment and the principal angle; 0 or above: the torsion and warping constants (an
// angle's warping constant is 0) and the weight (of the material's density).
constexpr ResultValue kResultValues[] = {
    {&R::eyel, Dimension, 0, Any},      {&R::ezel, Dimension, 0, Any},
    {&R::Iu, Property, 4, Size},        {&R::Iv, Property, 4, Size},
    {&R::ezpl, Dimension, 0, Any},      {&R::eypl, Dimension, 0, Any},
    {&R::zs, Dimension, 0, Any},        {&R::u1, Dimension, 0, Size},
    {&R::u2, Dimension, 0, Size},       {&R::AngleWorkU, Dimension, 0, Any},
    {&R::v1, Dimension, 0, Size},       {&R::v2, Dimension, 0, Size},
    {&R::AngleWorkV, Dimension, 0, Any}, {&R::Weight, Weight, 0, Any},
    {&R::PerimeterArea, Perimeter, 0, Size},
    {&R::Ax, Property, 2, Size},        {&R::Ay, Property, 2, ShearArea},
    {&R::Az, Property, 2, ShearArea},   {&R::Ix, Property, 4, Any},
    {&R::Iy, Property, 4, Size},        {&R::Iz, Property, 4, Size},
    {&R::iy, Property, 1, Size},        {&R::iz, Property, 1, Size},
    {&R::iu, Property, 1, Size},        {&R::iv, Property, 1, Size},
    {&R::Iyz, Property, 4, Any},        {&R::Iw, Property, 6, Any},
    {&R::I1, Property, 4, Size},        {&R::I2, Property, 4, Size},
    {&R::alfa, Plain, 0, Any},          {&R::Wey1, Property, 3, Size},
    {&R::Wey2, Property, 3, Size},      {&R::Wez1, Property, 3, Size},
    {&R::Wez2, Property, 3, Size},      {&R::Wev1, Property, 3, Size},
    {&R::Wev2, Property, 3, Size},      {&R::Weu1, Property, 3, Size},
    {&R::Weu2, Property, 3, Size},      {&R::Wpy, Property, 3, Size},
    {&R::Wpz, Property, 3, Size}};
// Every double of Results is listed; the record ends with the type code of its compute.
static_assert(sizeof(kResultValues) / sizeof(ResultValue) * sizeof(double) ==
                  offsetof(shell::Results, ComputedType),
              "every section value of Results is checked");
constexpr std::size_t kValues = std::size(kResultValues);

// The chosen size's values in single precision, shown in the dimension pattern (the channels'
// shear-centre distance es among them), and the T-bulb's bulb values.
constexpr float shell::ChosenSize::*kChosen[] = {
    &shell::ChosenSize::h,  &shell::ChosenSize::hw, &shell::ChosenSize::b,  &shell::ChosenSize::b1,
    &shell::ChosenSize::b2, &shell::ChosenSize::c,  &shell::ChosenSize::d,  &shell::ChosenSize::di,
    &shell::ChosenSize::tw, &shell::ChosenSize::tf, &shell::ChosenSize::r,  &shell::ChosenSize::r1,
    &shell::ChosenSize::r2, &shell::ChosenSize::et, &shell::ChosenSize::es};
constexpr double shell::ChosenSize::*kBulb[] = {&shell::ChosenSize::BulbE, &shell::ChosenSize::BulbArea,
                                                &shell::ChosenSize::BulbI};
// The singles come first, the doubles after them (from the next place a double may stand).
static_assert((std::size(kChosen) * sizeof(float) + alignof(double) - 1) / alignof(double) *
                          alignof(double) == offsetof(shell::ChosenSize, BulbE) &&
                  offsetof(shell::ChosenSize, BulbE) + std::size(kBulb) * sizeof(double) ==
                      sizeof(shell::ChosenSize),
              "every value of ChosenSize is checked");

// A compute writes the values of its type and kind and leaves the others as an earlier compute
// left them, which are not its to check. So that the check knows which of the values to be
// above 0 it wrote, each of them holds this mark while the compute runs: a signalling NaN that
// no arithmetic gives (a computation on it gives a quiet NaN, which fails as not finite).
constexpr std::uint64_t kUnwritten = 0x7ff0'5ec7'10f0'0001ull;
constexpr std::uint32_t kUnwrittenSingle = 0x7f85'ec71u;

bool Marked(double v) { return std::bit_cast<std::uint64_t>(v) == kUnwritten; }
bool Marked(float v) { return std::bit_cast<std::uint32_t>(v) == kUnwrittenSingle; }

void MarkUnwritten(shell::Program& p) {
  for (const ResultValue& v : kResultValues)
    if (v.nature != Any) p.Results.*v.field = std::bit_cast<double>(kUnwritten);
  p.ChosenSize.es = std::bit_cast<float>(kUnwrittenSingle);
}

// After the compute: the values it left marked get their earlier ones back; every value must
// show as a number, and the ones the compute wrote that are sizes by nature must be above 0 (a
// built-up section's shear area may be 0; UPE's es is signed: a thick web puts the shear centre
// inside it; every other channel's es is a size). Returns why the section failed, or nothing.
std::string_view Settle(shell::Program& p, const shell::Results& before,
                        const shell::ChosenSize& chosenBefore, const shell::TypeRow& row) {
  shell::Results& r = p.Results;
  std::array<bool, kValues> written{};
  for (std::size_t i = 0; i < kValues; ++i) {
    const Value v = kResultValues[i].field;
    written[i] = !Marked(r.*v);
    if (!written[i]) r.*v = before.*v;
  }
  shell::ChosenSize& s = p.ChosenSize;
  const bool esWritten = !Marked(s.es);
  if (!esWritten) s.es = chosenBefore.es;

  for (const ResultValue& v : kResultValues)
    if (!unitbas::ShowsFinite(p, r.*v.field, v.quantity, v.power)) return kTooLarge;
  for (float shell::ChosenSize::*v : kChosen)
    if (!std::isfinite(s.*v)) return kTooLarge;
  for (double shell::ChosenSize::*v : kBulb)
    if (!std::isfinite(s.*v)) return kTooLarge;

  for (std::size_t i = 0; i < kValues; ++i) {
    const ResultValue& v = kResultValues[i];
    if (!written[i] || v.nature == Any) continue;
    const double x = r.*v.field;
    const bool zeroAllowed = v.nature == ShearArea && row.zeroShearAreas;
    if (!(x > 0) && !(zeroAllowed && x == 0)) return kNoSection;
  }
  if (esWritten && !row.signedShearCentre && !(s.es > 0)) return kNoSection;
  return {};
}

// The words of a fault: its own cause, else those of its kind: arithmetic on the values that
// fails is a value too large to compute (an overflow) or a section the values do not form; a
// lookup of the program's own that fails (an index outside its table) says what failed.
std::string CauseOf(const platform::RuntimeFault& fault) {
  if (!fault.cause().empty()) return fault.cause();
  if (fault.kind() == platform::RuntimeFault::Overflow) return kTooLarge;
  return fault.origin() == platform::RuntimeFault::Values ? kNoSection : fault.what();
}

// Where the values of a section that failed come from, after its cause: the file and the
// record of the table row that is the section (" - PATH - record 4", a text file's with the
// line it begins on: " - PATH - record 2, line 3"), so that a damaged table is told from a
// fault of the program; nothing for a section of typed values. Only a failure that the
// section's values caused names them: not a material's, a lookup's or the program's.
std::string FromRecord(const shell::SectionRecord& record) {
  if (record.path.empty() || record.row < 0) return {};
  return " - " + record.path + " - " + shell::RecordName(record.row, record.line);
}

// A tabulated value that the record's other values do not allow, named after its file and
// record as a damaged record's value is ("PATH - record 1: Iy 8.847E+06 is more than its
// dimensions hold", "PATH - record 2, line 3: ..." of a text file, with the line the value
// stands on where the fault knows it: "PATH - record 3, line 5: A 30 ..." of a record that
// begins on line 4); the value alone for a section of no record.
std::string OnRecord(const shell::SectionRecord& record, const platform::RuntimeFault& fault) {
  if (record.path.empty() || record.row < 0) return fault.cause();
  const int line = fault.line() > 0 && record.line > 0 ? fault.line() : record.line;
  return record.path + " - " + shell::RecordName(record.row, line) + ": " + fault.cause();
}

// After a failed recalculation the window still shows what the user gave (project,
// identification, every input box, the chosen size, kind and options, the unit captions), and
// only its values are blank: an input that does not compute is never hidden, nor replaced by
// the text of an earlier one. A window not loaded yet shows it all when it loads.
void ShowAfterFailure(shell::Program& p, const shell::TypeRow& row) {
  if (!profileframe::LoadedWindow(p, row.code, row.windowName)) return;
  for (const shell::Procedure* step : {&row.showInput, &row.unitLabels}) {
    if (!*step) continue;
    try {
      (*step)(p);
    } catch (const platform::RuntimeFault&) {
      // A choice that cannot be shown (a size outside its list) is shown as no choice.
    }
  }
  if (row.blankOutput) row.blankOutput(p);
  profileframe::ShowFailureLine(p, row.code, row.windowName);
}

// The records a compute fills (results, parts, figure, chosen size) as they stood before it.
// Every way out of the recalculation but its commit puts them back: a compute that fails, of
// whatever failure, leaves nothing of itself in them, its marks of unwritten values included.
class Uncommitted {
 public:
  explicit Uncommitted(shell::Program& p)
      : p_(p), results_(p.Results), parts_(p.Parts), figure_(p.Figure), chosen_(p.ChosenSize) {}
  Uncommitted(const Uncommitted&) = delete;
  Uncommitted& operator=(const Uncommitted&) = delete;
  ~Uncommitted() {
    if (committed_) return;
    // Put back without allocating: nothing here can fail on the way out of a failure.
    static_assert(std::is_nothrow_copy_assignable_v<shell::Results> &&
                  std::is_nothrow_copy_assignable_v<shell::Parts> &&
                  std::is_nothrow_move_assignable_v<shell::Figure> &&
                  std::is_nothrow_copy_assignable_v<shell::ChosenSize>);
    p_.Results = results_;
    p_.Parts = parts_;
    p_.Figure = std::move(figure_);
    p_.ChosenSize = chosen_;
  }
  const shell::Results& results() const { return results_; }
  const shell::ChosenSize& chosen() const { return chosen_; }
  void Commit() { committed_ = true; }

 private:
  shell::Program& p_;
  const shell::Results results_;
  const shell::Parts parts_;
  shell::Figure figure_;
  const shell::ChosenSize chosen_;
  bool committed_ = false;
};

// Runs a compute; a fault of the section's values inside it names, after its words, the table
// record that the compute's section was read from (FromRecord), or before them where the fault
// is a tabulated value of that record (OnRecord).
void RunCompute(shell::Program& p, const shell::Procedure& compute) {
  try {
    compute(p);
  } catch (const platform::RuntimeFault& fault) {
    if (fault.origin() == platform::RuntimeFault::Tabulated)
      throw platform::RuntimeFault(fault.kind(), fault.what(), OnRecord(p.SectionRecord, fault),
                                   platform::RuntimeFault::Values);
    if (fault.origin() != platform::RuntimeFault::Values) throw;
    const std::string record = FromRecord(p.SectionRecord);
    if (record.empty()) throw;
    throw platform::RuntimeFault(fault.kind(), fault.what(), CauseOf(fault) + record, fault.origin());
  }
}

// Runs the type's compute and show steps and commits what they wrote; a compute whose values
// do not stand fails with the program's own fault, naming why and, where its section is a
// table row, the row's file and record (a show step's fault is the window's, not the row's).
void ComputeAndShow(shell::Program& p, const shell::TypeRow& row) {
  p.SectionRecord = {};  // noted by the row lookup of a type whose section is a table row
  Uncommitted before(p);
  MarkUnwritten(p);
  p.Figure.Drawing = row.figure;
  std::string_view failure;
  std::string record;
  auto settle = [&] {
    failure = Settle(p, before.results(), before.chosen(), row);
    if (!failure.empty()) record = FromRecord(p.SectionRecord);
  };
  if (row.recalculate) {
    RunCompute(p, row.recalculate);
    settle();
  } else {
    if (!row.typeName.empty()) p.Document.TypeName = row.typeName;
    if (row.compute) RunCompute(p, row.compute);
    // The show steps see the values as the compute left them, the unwritten ones back.
    settle();
    for (const shell::Procedure* step : {&row.showInput, &row.showOutput, &row.unitLabels})
      if (*step) (*step)(p);
  }
  if (failure == kTooLarge)
    throw platform::RuntimeFault(platform::RuntimeFault::Overflow, "Overflow", kTooLarge + record);
  if (!failure.empty())
    throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call",
                                 std::string(failure) + record);
  p.Results.ComputedType = static_cast<int16_t>(row.code);
  before.Commit();
}

// The type marked failed for `failure`, its values blank beside its inputs and the cause on its
// failure line; true when the failure is the program's own run-time fault.
bool MarkFailed(shell::Program& p, const shell::TypeRow& row, const std::exception_ptr& failure) {
  const std::size_t code = static_cast<std::size_t>(row.code);
  bool own = false;
  std::string cause;
  try {
    std::rethrow_exception(failure);
  } catch (const platform::RuntimeFault& fault) {
    own = true;
    cause = CauseOf(fault);
  } catch (...) {
    cause = FailureCause(failure);
  }
  p.Document.RecalcFailed[code] = true;
  p.Document.RecalcFailure[code] = std::move(cause);
  ShowAfterFailure(p, row);
  return own;
}

// A recalculation that failed, its records already put back: the main window's caption names
// the document in front all the same (made here when the failure came before it was made), the
// type is marked failed with its values blank, the cause on its failure line, and its figure
// cleared. The program's own fault ends there; any other failure (out of memory, an index
// fault) goes on to the step that tells it, once: the figure cleared after it is blank whatever
// befalls its drawing.
void Failed(shell::Program& p, const shell::TypeRow& row, const std::exception_ptr& failure,
            MainCaption* caption) {
  if (caption) {
    try {
      if (!caption->made()) caption->MakeCurrent(p);
    } catch (...) {
      // The caption shown stays; the failure told is the recalculation's.
    }
    caption->Show(p);
  }
  const bool own = MarkFailed(p, row, failure);
  const shell::Procedure& clear = p.registry.hooks().clearFigure;
  if (own) {
    if (clear) clear(p);
    return;
  }
  try {
    if (clear) clear(p);
  } catch (...) {
    // The failure told is the recalculation's.
  }
  std::rethrow_exception(failure);
}

// The current type's recalculation (its row given): the Material window, the compute and show
// steps and the failure line, and, for the window in front (not one recalculated aside), the
// main window's caption, made
// first and shown once the values stand, before the figure is drawn: the caption, the values
// and the figure are those of one document. Whatever fails on the way, out of memory included,
// leaves the type failed, with its records as they were and its values blank beside its inputs
// (Failed): the window is never left half shown.
void RecalculateRow(shell::Program& p, const shell::TypeRow& row) {
  const bool inFront = !p.Shell.RecalculatingAside;
  MainCaption caption;
  try {
    if (inFront) caption.MakeCurrent(p);
    FollowMaterial(p);
    ComputeAndShow(p, row);
    const std::size_t code = static_cast<std::size_t>(row.code);
    p.Document.RecalcFailed[code] = false;
    if (!p.Document.RecalcFailure[code].empty()) {
      p.Document.RecalcFailure[code].clear();
      profileframe::ShowFailureLine(p, row.code, row.windowName);
    }
  } catch (...) {
    Failed(p, row, std::current_exception(), inFront ? &caption : nullptr);
    return;
  }
  caption.Show(p);
  DrawFigure(p);
}

}  // namespace

void Recalculate(shell::Program& p) {
  const shell::TypeRow* row = p.registry.Find(p.Document.CurrentType);
  if (!row) {
    if (!p.Shell.RecalculatingAside) SetMainCaption(p);
    FollowMaterial(p);
    DrawFigure(p);
    return;
  }
  // The show steps write the stored values; a text the window's box refused stays shown.
  bool recalculated = false;
  MainCaption caption;
  try {
    profileframe::KeepingRefusedText(p, row->code, row->windowName, [&p, row, &recalculated] {
      recalculated = true;
      RecalculateRow(p, *row);
    });
  } catch (...) {
    if (recalculated) throw;
    // Keeping the refused text failed before the recalculation began: the type is failed all
    // the same, its values blank beside the inputs in force.
    Failed(p, *row, std::current_exception(), p.Shell.RecalculatingAside ? nullptr : &caption);
  }
}

void KeepFailureOnWindow(shell::Program& p, int code, const std::exception_ptr& failure) noexcept {
  try {
    const shell::TypeRow* row = p.registry.Find(code);
    // A window whose recalculation failed shows its failure already, its figure cleared.
    if (!row || !failure || p.Document.RecalcFailed[static_cast<std::size_t>(code)]) return;
    MarkFailed(p, *row, failure);
    // The figure in the window goes with its values.
    const shell::Procedure& clear = p.registry.hooks().clearFigure;
    if (clear && code == p.Document.CurrentType) clear(p);
  } catch (...) {
    // Not even the failure line could be shown: the command is done all the same.
  }
}

namespace {

// Recalculate for a type whose window is not the one in front: the main window's caption
// stays that of the document in front.
void RecalculateAside(shell::Program& p) {
  const bool before = std::exchange(p.Shell.RecalculatingAside, true);
  platform::PutBack back([&p, before] { p.Shell.RecalculatingAside = before; });
  Recalculate(p);
}

}  // namespace

EveryWindow::EveryWindow(shell::Program& p)
    : p_(p), current_(p.Document.CurrentType), typeName_(p.Document.TypeName) {
  windows_.reserve(p.registry.rows().size());
  // Every window's record is built here, before the change: the recalculations look up none.
  for (const shell::TypeRow& row : p.registry.rows())
    if (profileframe::LoadedWindow(p, row.code, row.windowName)) windows_.push_back(&row);
}

EveryWindow::~EveryWindow() {
  p_.Document.CurrentType = current_;
  if (!typeNameBack_) p_.Document.TypeName.swap(typeName_);
}

void EveryWindow::ShowAgain(std::exception_ptr failure) {
  // The type the change left current (an opened document's) is the current one from here on.
  current_ = p_.Document.CurrentType;
  auto recalculate = [this, &failure] {
    try {
      Recalculate(p_);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  };
  for (const shell::TypeRow* row : windows_) {
    if (row->code == current_) continue;
    p_.Document.CurrentType = row->code;
    try {
      RecalculateAside(p_);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  p_.Document.CurrentType = current_;
  p_.Document.TypeName.swap(typeName_);
  typeNameBack_ = true;
  recalculate();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace velmorabas
