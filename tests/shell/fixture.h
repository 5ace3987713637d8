// A fresh program on the platform fakes, started as the program starts.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include "platform/canvas.h"
#include "platform/fake/fake_platform.h"
#include "platform/form.h"
#include "shell/document.h"
#include "shell/program.h"
#include "shell/registry.h"
#include "shell/startup.h"

struct ProgramFixture {
  explicit ProgramFixture(shell::Registry r = {}, char decimalSep = '.', char groupSep = ',')
      : registry(std::move(r)) {
    fake.decimalSep = decimalSep;
    fake.groupSep = groupSep;
    program = std::make_unique<shell::Program>(fake, registry);
  }
  void Start() {
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = "/opt/velmora/data";
    velmora::Start(*program, o);
  }
  shell::Program& p() { return *program; }

  platform::FakePlatform fake;
  shell::Registry registry;
  std::unique_ptr<shell::Program> program;
};

// A folder of the test's own, named by its prefix and the process (tests run in parallel
// processes), and removed however the test ends, an assertion that returns early included.
struct TestFolder {
  explicit TestFolder(const std::string& prefix)
      : path(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  ~TestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// As a user types into a box: focus it, replace its text, leave it with the Tab key.
inline void TypeInto(platform::Form& f, const std::string& box, const std::string& text) {
  platform::Control& c = f[box];
  f.SetFocus(c);
  if (f.focus() != &c) return;
  c.SetText(text);
  if (c.onChange) c.onChange();
  platform::Control* next = f.NextInTabOrder(c);
  if (next && next != &c) f.SetFocus(*next);
}

// The Enter key in a control (focused first); the key as the control's handler left it.
inline int16_t PressEnter(platform::Form& f, const std::string& control) {
  f.SetFocus(f[control]);
  int16_t key = 13;
  f[control].onKeyPress(key);
  return key;
}

// Every text of a printed page, each followed by "|".
inline std::string PageText(const platform::DisplayList& page) {
  std::string all;
  for (const platform::DrawOp& op : page.ops)
    if (op.kind == platform::DrawOp::Text) all += op.text + "|";
  return all;
}

// The type code of the document that Save writes now (the twelfth line of its text).
inline std::string SavedTypeCode(shell::Program& p) {
  const std::string text = velmorabas::DocumentText(p);
  std::size_t at = 0;
  for (int line = 1; line < 12; ++line) at = text.find("\r\n", at) + 2;
  return text.substr(at, text.find("\r\n", at) - at);
}
