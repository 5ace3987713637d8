#include "shell/matbas.h"

#include <cmath>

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
  std::string text;
  if (platform::ReadWholeFile(MaterialFilePath(p), text) != platform::FileResult::Ok)
    return;
  ReadMaterials(p, std::move(text));
}

void ReadMaterials(shell::Program& p, std::string text) {
  shell::Materials& m = p.Materials;
  m.LastIndex = -1;
  platform::ItemReader r(std::move(text));
  while (m.LastIndex + 1 < shell::kMaxMaterials) {
    auto name = r.Item();
    if (!name) break;
    auto density = r.Item();
    auto k = static_cast<std::size_t>(m.LastIndex + 1);
    m.Name[k] = *name;
    double v = density ? platform::ReadFileNumber(*density) : 0.0;
    // A density beyond single precision cannot be held: it reads as 0 like any non-number.
    m.Density[k] = std::fabs(v) <= 3.4028234663852886e38 ? static_cast<float>(v) : 0.0f;
    ++m.LastIndex;
    if (!density) break;
  }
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
