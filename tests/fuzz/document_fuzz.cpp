// The document reader on any bytes: a failed read leaves the program as it was; a read that
// succeeds holds no value a typed entry would refuse and gives a state whose document, written
// and read again, gives the same block back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "shell/document.h"
#include "shell/items.h"
#include "tests/program_state.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World w;
  shell::Program& p = w.app.program();
  programstate::Snapshot before(p);
  std::string text(reinterpret_cast<const char*>(data), size);
  velmorabas::FileStatus st = velmorabas::ReadDocumentText(p, text, "in.velm");
  if (st != velmorabas::FileStatus::Ok) {
    if (!before.SameAs(p)) std::abort();  // a failed read changed the program
    return 0;
  }
  // Nothing read is a value the windows would refuse (a dimension below its limit, an index
  // outside its table); a density of 0 is no density, and the material keeps its own.
  if (!programstate::TypedEntryTakesAll(p)) std::abort();
  // What was read writes and reads back to the same block and header.
  std::vector<shell::Item> block = programstate::Block(p);
  int16_t type = p.Document.CurrentType, material = p.Document.MaterialIndex;
  std::string copy = velmorabas::DocumentText(p);
  if (velmorabas::ReadDocumentText(p, copy, "copy.velm") != velmorabas::FileStatus::Ok) std::abort();
  if (p.Document.CurrentType != type || p.Document.MaterialIndex != material) std::abort();
  // Numbers travel in their text form: singles to 7 significant digits, doubles to 15.
  if (!programstate::SameWithinText(block, programstate::Block(p))) std::abort();
  return 0;
}
