#include "shell/matbas.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/checked.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace matbas {

namespace {

std::string UserCopy(const shell::Program& p) {
  const std::string& folder = p.Shell.UserFolder;
  if (folder.empty()) return "";
  return folder + (folder.back() == '/' ? "" : "/") + kMaterialFile;
}

// True when something stands at path (a file, a folder, anything a link names).
bool Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec);
}

// A name that cannot be a material's: empty, holding a control character (binary bytes), or a
// bare number (a density standing where the name should be).
bool DamagedName(const std::string& name, bool quoted) {
  if (name.empty() || !platform::IsText(name)) return true;
  bool number = false;
  platform::ReadFileNumber(name, &number);
  return number && !quoted;
}

// Why a density item gives no density; empty when it gives one.
std::string DensityProblem(const platform::NumberItem& n, float& density) {
  if (n.status != platform::NumberItem::Ok) return platform::ItemProblem(n);
  if (std::fabs(n.value) > 3.4028234663852886e38) return platform::FileDouble(n.value) + " is too large";
  density = static_cast<float>(n.value);
  if (!(density > 0)) return "density " + platform::ShortSingle(density) + " is not above 0";
  return {};
}

// A file with binary bytes is no material list, whatever items could be made of it.
constexpr const char* kNotText = "not a text file";

// A list that was read, with the damaged entries it holds: named as such, not as a file that
// could not be read.
void Warn(shell::Program& p, const std::string& path, const std::vector<std::string>& reasons) {
  if (reasons.empty()) return;
  std::string text = reasons.size() == 1 ? "material list read with a damaged entry - "
                                         : "material list read with damaged entries - ";
  text += path;
  for (std::size_t i = 0; i < reasons.size(); ++i) text += (i ? "; " : " - ") + reasons[i];
  p.platform.Warning(text);
}

}  // namespace

std::string MaterialFilePath(const shell::Program& p) {
  std::string user = UserCopy(p);
  if (Exists(user)) return user;
  return p.Shell.DataFolder + kMaterialFile;
}

void LoadMaterials(shell::Program& p) {
  p.Materials = {};
  const std::string user = UserCopy(p);
  const std::string bundled = p.Shell.DataFolder + kMaterialFile;
  std::string text, why;
  if (!user.empty()) {
    if (platform::ReadWholeFile(user, text, &why) == platform::FileResult::Ok) {
      if (!platform::IsText(text)) {
        why = kNotText;
      } else {
        const std::vector<std::string> reasons = ReadMaterials(p, std::move(text), user);
        if (p.Materials.LastIndex >= 0) {
          Warn(p, user, reasons);
          return;
        }
        why = "the file is empty";
      }
    }
    // The user's own list cannot be used: the bundled one is, and the user's file is left
    // as it is until the Material window saves the list.
    if (!why.empty()) p.platform.Warning(RefusedText(user, {why + "; the bundled material list is used"}));
  }
  p.Materials = {};
  text.clear();
  why.clear();
  if (platform::ReadWholeFile(bundled, text, &why) == platform::FileResult::Ok) {
    if (platform::IsText(text)) Warn(p, bundled, ReadMaterials(p, std::move(text), bundled));
    else why = kNotText;
  }
  if (!why.empty()) p.platform.Warning(RefusedText(bundled, {why}));
  // No list at all: a failure names where one was looked for, not a file that gave nothing.
  if (p.Materials.LastIndex < 0) {
    p.Materials.Source.clear();
    p.Materials.LookedFor = (user.empty() ? "" : user + " or ") + bundled;
  }
}

std::vector<std::string> ReadMaterials(shell::Program& p, std::string text, const std::string& source) {
  shell::Materials& m = p.Materials;
  m = {};
  m.Source = source;
  std::vector<std::string> reasons;
  platform::ItemReader r(std::move(text));
  // Blank lines between the entries and at the end are no entries.
  while (m.LastIndex + 1 < shell::kMaxMaterials && !r.SkipBlankLines()) {
    const auto k = static_cast<std::size_t>(++m.LastIndex);
    const bool quoted = r.NextIsQuoted();
    std::string name = r.Item().value_or("");
    const int nameLine = r.ItemLine();
    const bool nameDamaged = DamagedName(name, quoted);
    // A damaged name is shown and printed by the entry's place.
    m.Name[k] = nameDamaged ? "material " + std::to_string(k + 1) : std::move(name);
    // A name whose closing quote is lost ended at its line end: the entry keeps it and its
    // density, and the warning names the line.
    if (r.ItemUnclosed() && !nameDamaged)
      reasons.push_back(platform::OnLine(nameLine, "no closing quote - read as " + NamedMaterial(p, m.LastIndex)));
    // A quoted item that is no number is the next entry's name: this entry's density is
    // missing, and the next entry keeps its place. A quoted number whose closing quote is lost
    // is this entry's density, damaged.
    const bool nextIsName = r.NextIsQuoted() && !r.PeekNumber().numeral;
    platform::NumberItem n;
    if (nextIsName)
      n.line = r.NextLine();
    else
      n = r.Number();
    float density = 0;
    std::string problem = DensityProblem(n, density);
    int line = n.line;
    if (nameDamaged) {
      problem = "no name";
      line = nameLine;
    }
    // A damaged entry stays in its place, without a density: no weight is computed with it.
    if (!problem.empty()) {
      reasons.push_back(platform::OnLine(line, problem + " - " + NamedMaterial(p, m.LastIndex) + " has no density"));
      continue;
    }
    m.Density[k] = density;
  }
  return reasons;
}

std::string RefusedText(const std::string& path, const std::vector<std::string>& reasons) {
  std::string text = "can't read file - " + path;
  for (std::size_t i = 0; i < reasons.size(); ++i) text += (i ? "; " : " - ") + reasons[i];
  return text;
}

std::string MaterialText(const shell::Program& p) {
  std::string text;
  for (int k = 0; k <= p.Materials.LastIndex; ++k) {
    std::string name = p.Materials.Name[static_cast<std::size_t>(k)];
    // A quote would end the name early when the list is read again.
    std::erase(name, '"');
    text += "\"" + name + "\"\r\n";
    if (HasDensity(p, k)) text += platform::FileSingle(p.Materials.Density[static_cast<std::size_t>(k)]);
    text += "\r\n";
  }
  return text;
}

bool SaveMaterials(shell::Program& p, std::string* path) {
  std::string target = UserCopy(p);
  if (path) *path = target.empty() ? kMaterialFile : target;
  if (target.empty() || !platform::MakeFolder(p.Shell.UserFolder)) return false;
  return platform::WriteFileSafely(target, MaterialText(p)) == platform::FileResult::Ok;
}

void FillMaterialList(shell::Program& p, platform::Control& combo) {
  combo.Clear();
  for (int k = 0; k <= p.Materials.LastIndex; ++k) combo.AddItem(p.Materials.Name[static_cast<std::size_t>(k)]);
  int current = p.Document.MaterialIndex;
  if (current >= 0 && current <= p.Materials.LastIndex) combo.SetListIndex(current);
}

bool HasDensity(const shell::Program& p, int index) {
  if (index < 0 || index >= shell::kMaxMaterials) return false;
  const float d = p.Materials.Density[static_cast<std::size_t>(index)];
  return d > 0 && std::isfinite(d);
}

std::string NamedMaterial(const shell::Program& p, int index) {
  const std::size_t k = platform::Index(index, shell::kMaxMaterials);
  const std::string& name = p.Materials.Name[k];
  if (name.empty()) return "\"material " + std::to_string(index + 1) + "\"";
  // A message names a material in a few words, whatever a damaged file made of its name.
  constexpr std::size_t kShown = 60;
  if (name.size() <= kShown) return "\"" + name + "\"";
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
  return "\"" + name.substr(0, cut) + "...\"";
}

float CurrentDensity(const shell::Program& p) {
  const int index = p.Document.MaterialIndex;
  const float density = p.Materials.Density[platform::Index(index, shell::kMaxMaterials)];
  if (HasDensity(p, index)) return density;
  const shell::Materials& m = p.Materials;
  std::string cause;
  if (!m.LookedFor.empty())
    cause = NoListText(p);
  else
    cause = NamedMaterial(p, index) + " has no density in " + (m.Source.empty() ? std::string("the material list") : m.Source);
  // The material's fault, not the section's: no table record is named after it.
  throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call", cause,
                               platform::RuntimeFault::Lookup);
}

std::string NoListText(const shell::Program& p) {
  return "no material list was read from " + p.Materials.LookedFor;
}

std::string DensityZeroNote(const shell::Program& p, int index, const std::string& path) {
  std::string text = "density 0 in file - " + path + " - ";
  if (!HasDensity(p, index)) {
    if (!p.Materials.LookedFor.empty()) return text + NoListText(p) + ": " + NamedMaterial(p, index) + " has no density";
    return text + NamedMaterial(p, index) + " has no density in the material list either";
  }
  return text + platform::ShortSingle(p.Materials.Density[static_cast<std::size_t>(index)]) + " kg/m3 of " +
         NamedMaterial(p, index) + " in the material list is used";
}

}  // namespace matbas
