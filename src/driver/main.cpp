// velmora-driver [--data DIR] [--decimal point|comma] [--settings FILE] [SCRIPT]
#include <fstream>
#include <iostream>
#include <string>

#include "driver/driver.h"
#include "platform/paths.h"
#include "platform/textfile.h"

// Turns the command line into driver options, then runs one script, from a file or from standard
// input, through a single driver. The folders get their defaults first, so an option only
// overrides them. Bad usage and an unreadable script exit with 2, the status Run gives for a
// failed line.
int main(int argc, char** argv) {
  // A save beyond the file-size limit fails and says so; the session goes on.
  platform::KeepRunningAtFileSizeLimit();
  driver::Options o;
  o.dataFolder = platform::DefaultDataFolder();
  o.programFolder = platform::ExecutableFolder();
  std::string script;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps i onto the value, so the loop does not read it again as an option: with "--data x", i
    // moves from 1 to 2.
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "velmora-driver: " << a << " needs " << what << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--data") {
      o.dataFolder = value("a folder");
    } else if (a == "--decimal") {
      std::string m = value("point or comma");
      if (m != "point" && m != "comma") {
        std::cerr << "velmora-driver: --decimal takes point or comma\n";
        return 2;
      }
      o.decimalComma = m == "comma";
    } else if (a == "--settings") {
      o.settingsFile = value("a file");
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      // A lone "-" passes on to the script branch and means standard input.
      std::cerr << "usage: velmora-driver [--data DIR] [--decimal point|comma] "
                   "[--settings FILE] [SCRIPT]\n";
      return 2;
    } else {
      // With several script names the last one wins.
      script = a;
    }
  }
  driver::Driver d(o, std::cout, std::cerr);
  if (script.empty() || script == "-") return d.Run(std::cin);
  std::ifstream in(script);
  if (!in) {
    std::cerr << "velmora-driver: cannot read " << script << "\n";
    return 2;
  }
  return d.Run(in);
}
