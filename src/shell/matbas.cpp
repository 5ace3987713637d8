#include "shell/matbas.h"

#include <cmath>
#include <vector>

#include "platform/numtext.h"
#include "platform/textfile.h"

namespace matbas {

namespace {

std::string UserCopy(const shell::Program& p) {
  const std::string& folder = p.Shell.UserFolder;
  if (folder.empty()) return "";
  return folder + (folder.back() == '/' ? "" : "/") + kMaterialFile;
}

}  // namespace

std::string MaterialFilePath(const shell::Program& p) {
  std::string user = UserCopy(p);
  if (!user.empty() && platform::FileExists(user)) return user;
  return p.Shell.DataFolder + kMaterialFile;
}

void LoadMaterials(shell::Program& p) {
  p.Materials.LastIndex = -1;
  const std::string path = MaterialFilePath(p);
  std::string text;
  if (platform::ReadWholeFile(path, text) != platform::FileResult::Ok) return;
  const std::vector<std::string> refused = ReadMaterials(p, std::move(text));
  if (!refused.empty()) p.platform.Warning(RefusedText(path, refused));
}

std::vector<std::string> ReadMaterials(shell::Program& p, std::string text) {
  shell::Materials& m = p.Materials;
  m.LastIndex = -1;
  std::vector<std::string> refused;
  platform::ItemReader r(std::move(text));
  // Blank lines between the entries and at the end are no entries.
  while (m.LastIndex + 1 < shell::kMaxMaterials && !r.SkipBlankLines()) {
    const std::string name = r.Item().value_or("");
    const platform::NumberItem density = r.Number();
    // A density that is missing, no number, or not above 0 once held in single precision: the
    // entry is not loaded, so that no weight is computed with it.
    const float d = static_cast<float>(density.value);
    if (density.status != platform::NumberItem::Ok || !(d > 0) || !std::isfinite(d)) {
      refused.push_back(name);
      if (density.status == platform::NumberItem::End) break;
      continue;
    }
    ++m.LastIndex;
    auto k = static_cast<std::size_t>(m.LastIndex);
    m.Name[k] = name;
    m.Density[k] = d;
  }
  return refused;
}

std::string RefusedText(const std::string& path, const std::vector<std::string>& names) {
  std::string text = "can't read file - " + path + " - " +
                     (names.size() == 1 ? "material" : "materials") + " not loaded:";
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", \"" : " \"") + names[i] + "\"";
  return text;
}

std::string MaterialText(const shell::Program& p) {
  std::string text;
  for (int k = 0; k <= p.Materials.LastIndex; ++k) {
    std::string name = p.Materials.Name[static_cast<std::size_t>(k)];
    // A quote would end the name early when the list is read again.
    std::erase(name, '"');
    text += "\"" + name + "\"\r\n";
    text += platform::FileSingle(p.Materials.Density[static_cast<std::size_t>(k)]) + "\r\n";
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

}  // namespace matbas
