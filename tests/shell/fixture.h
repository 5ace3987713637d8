// A fresh program on the platform fakes, started as the program starts.
#pragma once

#include <memory>

#include "platform/fake/fake_platform.h"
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
