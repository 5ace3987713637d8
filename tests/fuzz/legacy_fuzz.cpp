// Every legacy per-type reader on any bytes (the first byte chooses the reader: a type code): a
// failed read leaves the program as it was; a read that succeeds holds no value a typed entry
// would refuse and leaves a block that a document carries unchanged, within the precision of
// its text form.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "shell/document.h"
#include "tests/program_state.h"

namespace {

struct World {
  World() : app(fake) {
    velmora::StartOptions o;
    o.programFolder = "/nonexistent";
    o.dataFolder = "/nonexistent";
    app.Start(o);
    // The densities of a material list (there is none in this data folder): the built-up
    // types' files hold no material, and their documents carry the current one's density.
    for (float& d : app.program().Materials.Density) d = 7850;
    for (const shell::TypeRow& r : app.program().registry.rows())
      if (r.walkLegacy) readers.push_back(r.code);
  }
  platform::FakePlatform fake;
  app::Application app;
  std::vector<int> readers;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World w;
  if (w.readers.empty() || size == 0) return 0;
  shell::Program& p = w.app.program();
  // The first byte names the type when it has a legacy reader (so that the seeds keep their
  // reader as readers are added), else it picks one by its position.
  int code = w.readers[data[0] % w.readers.size()];
  for (int r : w.readers)
    if (r == data[0]) code = r;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  programstate::Snapshot before(p);
  if (velmorabas::ReadLegacyText(p, code, text, "in.P00") != velmorabas::FileStatus::Ok) {
    if (!before.SameAs(p)) std::abort();
    return 0;
  }
  if (p.Document.CurrentType != code) std::abort();
  // Nothing read is a value the windows would refuse.
  if (!programstate::TypedEntryTakesAll(p)) std::abort();
  // The block that was read goes into a document and back without loss beyond its text form
  // (singles to 7 significant digits). A single that its 7-digit text does not give back
  // exactly reads back as the single nearest that text: from the second document on, the
  // text stays the same.
  std::vector<shell::Item> block = programstate::Block(p);
  std::string written = velmorabas::DocumentText(p);
  if (velmorabas::ReadDocumentText(p, written, "copy.velm") != velmorabas::FileStatus::Ok) std::abort();
  if (p.Document.CurrentType != code || !programstate::SameWithinText(block, programstate::Block(p))) std::abort();
  std::string again = velmorabas::DocumentText(p);
  if (velmorabas::ReadDocumentText(p, again, "copy.velm") != velmorabas::FileStatus::Ok) std::abort();
  if (velmorabas::DocumentText(p) != again) std::abort();
  return 0;
}
