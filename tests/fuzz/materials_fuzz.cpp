// The material list reader on any bytes: at most eleven materials, and the list it read is
// written and read back to the same names (less quotes) and densities.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/fake/fake_platform.h"
#include "shell/matbas.h"
#include "shell/program.h"
#include "shell/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::FakePlatform sys;
  static shell::Registry none;
  static shell::Program p(sys, none);
  matbas::ReadMaterials(p, std::string(reinterpret_cast<const char*>(data), size));
  if (p.Materials.LastIndex < -1 || p.Materials.LastIndex > 10) std::abort();
  shell::Materials first = p.Materials;
  matbas::ReadMaterials(p, matbas::MaterialText(p));
  if (p.Materials.LastIndex != first.LastIndex) std::abort();
  for (int k = 0; k <= first.LastIndex; ++k) {
    std::string name = first.Name[static_cast<std::size_t>(k)];
    std::erase(name, '"');
    if (p.Materials.Name[static_cast<std::size_t>(k)] != name) std::abort();
    float a = first.Density[static_cast<std::size_t>(k)], b = p.Materials.Density[static_cast<std::size_t>(k)];
    if (std::isnan(a) ? !std::isnan(b) : !(a == b || std::fabs(a - b) <= 1e-6f * std::fabs(a))) std::abort();
  }
  return 0;
}
