// The document reader on any bytes: a failed read leaves the program as it was; a read that
// succeeds gives a state whose document, written and read again, gives the same block back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "shell/document.h"
#include "shell/items.h"
#include "state.h"

namespace {

struct World {
  World() : app(fake) {
    velmora::StartOptions o;
    o.programFolder = "/nonexistent";
    o.dataFolder = "/nonexistent";
    app.Start(o);
  }
  platform::FakePlatform fake;
  app::Application app;
};

std::vector<shell::Item> Block(shell::Program& p) {
  shell::ItemRecorder rec;
  if (const shell::TypeRow* row = p.registry.Find(p.Document.CurrentType); row && row->walkBlock)
    row->walkBlock(p.Inputs, rec);
  return rec.items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World w;
  shell::Program& p = w.app.program();
  fuzz::Snapshot before(p);
  std::string text(reinterpret_cast<const char*>(data), size);
  velmorabas::FileStatus st = velmorabas::ReadDocumentText(p, text, "in.velm");
  if (st != velmorabas::FileStatus::Ok) {
    if (!before.SameAs(p)) std::abort();  // a failed read changed the program
    return 0;
  }
  // What was read writes and reads back to the same block and header.
  std::vector<shell::Item> block = Block(p);
  int16_t type = p.Document.CurrentType, material = p.Document.MaterialIndex;
  std::string copy = velmorabas::DocumentText(p);
  if (velmorabas::ReadDocumentText(p, copy, "copy.velm") != velmorabas::FileStatus::Ok) std::abort();
  if (p.Document.CurrentType != type || p.Document.MaterialIndex != material) std::abort();
  std::vector<shell::Item> again = Block(p);
  if (again.size() != block.size()) std::abort();
  for (std::size_t i = 0; i < block.size(); ++i) {
    // Numbers travel in their text form: singles to 7 significant digits, doubles to 15.
    if (block[i].index() != again[i].index()) std::abort();
    if (auto f = std::get_if<float>(&block[i])) {
      float g = std::get<float>(again[i]);
      if (!(*f == g || std::abs(*f - g) <= 1e-6f * std::abs(*f))) std::abort();
    } else if (auto d = std::get_if<double>(&block[i])) {
      double e = std::get<double>(again[i]);
      if (!(*d == e || std::abs(*d - e) <= 1e-14 * std::abs(*d))) std::abort();
    } else if (block[i] != again[i]) {
      std::abort();
    }
  }
  return 0;
}
