// A started program for the built-up sections, with helpers that set a section's rows and
// recalculate it as its window does.
#pragma once

#include <string>
#include <vector>

#include "general_fixture.h"
#include "shell/recalc.h"

struct Rect {
  float b;
  double h;
  float y;
  double z;
};
struct Strip {
  float y1;
  double z1;
  float y2;
  double z2;
  float t;
};

struct BuiltUpFixture : GeneralFixture {
  explicit BuiltUpFixture(char sep = '.', char group = ',') : GeneralFixture(sep, group) {}
  void Rectangles(const std::vector<Rect>& rows) {
    shell::p71Input& in = p().Inputs.p71;
    in.PartCount = static_cast<int16_t>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      in.b[i + 1] = rows[i].b;
      in.h[i + 1] = rows[i].h;
      in.Y[i + 1] = rows[i].y;
      in.Z[i + 1] = rows[i].z;
    }
  }
  void Strips(const std::vector<Strip>& rows) {
    shell::p72Input& in = p().Inputs.p72;
    in.StripCount = static_cast<int16_t>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      in.Y1[i + 1] = rows[i].y1;
      in.Z1[i + 1] = rows[i].z1;
      in.Y2[i + 1] = rows[i].y2;
      in.Z2[i + 1] = rows[i].z2;
      in.t[i + 1] = rows[i].t;
    }
  }
  // The recalculation of the type, as an edit in its window runs it.
  void Recalc(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmorabas::Recalculate(p());
  }
  bool Failed(int code) { return p().Document.RecalcFailed[static_cast<std::size_t>(code)]; }
};
