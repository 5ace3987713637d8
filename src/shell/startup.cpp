/*
 * Brings the program from its start options to a new document with its units in force. Start
 * stores the folders, declares the shared windows and those of the registered types, and then has
 * NewDocument write the defaults. NewDocument reaches the types through their registry rows, first
 * for their input blocks and then for their size tables. It resets the unit choices but sets no
 * suffixes or finished patterns; those come from the ApplyAll call that ends Start.
 */
#include "shell/startup.h"

#include "shell/aboutwindow.h"
#include "shell/mainwindow.h"
#include "shell/matwindow.h"
#include "shell/matbas.h"
#include "shell/numberentry.h"
#include "shell/recent.h"
#include "shell/registry.h"
#include "shell/unitbas.h"
#include "shell/unitwindow.h"

namespace velmorabas {

void NewDocument(shell::Program& p) {
  shell::DocumentState& d = p.Document;
  // Codes 1 to 110 and 151 get the new-file name; 0 and the codes between 110 and 151 get an empty
  // one.
  for (int code = 0; code < shell::kTypeCodes; ++code)
    d.FileName[static_cast<std::size_t>(code)] =
        (code >= 1 && code <= 110) || code == 151 ? kNewFile : "";
  d.FigureNotToScale = 1;
  d.MaterialIndex = 0;
  d.Pi = 3.141593;

  shell::Units& u = p.Units;
  unitbas::ResetUnitChoices(p);
  u.WeightFormatBase = "##0";
  u.PerimeterFormatBase = "##0";
  u.SecDimFormatBase = "##0";
  u.SecPropExponent = "E+0";
  u.WeightFactor = 1;
  // ApplyDimensionUnit first divides the stored dimensions by this factor, so 1 keeps the types'
  // defaults as written, where the field's initial 0 would turn them into infinities.
  u.SecDimFactor = 1;
  u.SecPropFactor = 1;

  for (const shell::TypeRow& row : p.registry.rows())
    if (row.defaults) row.defaults(p);

  // The size tables read once per run, in this order.
  static constexpr int kTableOrder[] = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 13, 14, 15, 16, 17,
                                        19, 20, 151, 12, 83, 81, 82, 84, 85, 86, 87, 101, 102, 103};
  for (int code : kTableOrder)
    if (const shell::TypeRow* row = p.registry.Find(code); row && row->loadTables) row->loadTables(p);
}

}  // namespace velmorabas

namespace velmora {

void Start(shell::Program& p, const StartOptions& options) {
  shell::ShellState& s = p.Shell;
  s.CommandLineFile = options.commandLineFile;
  s.LinkColour = platform::RGB(0, 85, 152);
  s.ProgramFolder = options.programFolder;
  // The file dialogs start in the platform's folder for the user's documents until a folder
  // has been used (not in the program's own folder).
  s.LastFolder.clear();
  s.HelpFolder = options.programFolder + "/Help/";
  s.DataFolder = options.dataFolder;
  // "data" becomes "data/", while an empty folder stays empty rather than becoming the root "/".
  if (!s.DataFolder.empty() && s.DataFolder.back() != '/') s.DataFolder += '/';
  s.UserFolder = p.platform.UserDataFolder();
  s.FirstActivation = -1;

  CreateMainWindow(p);
  CreateUnitWindow(p);
  CreateMaterialWindow(p);
  CreateAboutWindow(p);
  for (const shell::TypeRow& row : p.registry.rows())
    if (row.createWindow) row.createWindow(p);

  velmorabas::LoadRecentFiles(p);
  ColourBritishLabel(p);
  p.Document.CurrentType = 1;
  velmorabas::NewDocument(p);
  profileframe::MarkFigureMode(p);
  matbas::LoadMaterials(p);
  velmorabas::DetectDecimalSeparator(p);
  unitbas::ApplyAll(p);
}

}  // namespace velmora
