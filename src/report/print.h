// The print command and the report page: the printer dialog with the number of copies, one
// print job per copy, and the one-page report of the current type: frame and header, "INPUT:",
// the type's report body and output block, and the printed figure.
#pragma once

#include "figure/builtupframe.h"
#include "platform/canvas.h"
#include "shell/program.h"

namespace report {

// The warnings of the print command. A failure prints "can't print - " and its reason; a
// type whose recalculation failed, the cause of the failure (Document.RecalcFailure), or this
// text when none was given.
inline constexpr const char* kCantPrint = "can't print - ";
inline constexpr const char* kNotCalculated =
    "the values of this profile could not be calculated; correct its dimensions first";
inline constexpr const char* kJobFailed = "the printer did not accept the page";

// The figure frame and figure of a type that is not built-up, on the page in millimetres:
// a square 15 lines high with its top on the first input line and its right edge 10 mm left
// of the right margin. In the not-to-scale mode, and for the oval always, the type's sketch is
// painted into the frame without a frame line; otherwise the frame is drawn and the section
// drawn to scale in it with the figure's uniform scale.
void PrintFigure(shell::Program& p, platform::Canvas& page);

// The built-up figure (types 71 to 73, in either mode): the paper frame with its axis box in
// the upper right part of the page, the frame line around it, then the type's own steps (none
// while the type has no figure).
void PrintBuiltUpFigure(shell::Program& p, platform::Canvas& page,
                        const figure::BuiltUpFigure* figure);

}  // namespace report

namespace velmorabas {

// The print command of the two "Print" menu items: the printer dialog for the number of
// copies, then one page per copy, each its own print job. A cancelled dialog prints nothing
// and says nothing; a type whose last recalculation failed is not printed, and any failure on
// the way (of the recalculation before it, the dialog, the printer, the page or the ending of
// a job, out of memory included) ends the command; both with a warning "can't print - " and
// the reason. builtUp: the printed figures of the built-up types.
void PrintDocument(shell::Program& p, const figure::BuiltUpFigures& builtUp);
void PrintDocument(shell::Program& p);

// The whole report of the current type on a page canvas of the printer (the canvas is the
// sheet); ends neither the page nor the job.
void PrintPage(shell::Program& p, platform::Canvas& page, const figure::BuiltUpFigures& builtUp);
void PrintPage(shell::Program& p, platform::Canvas& page);

}  // namespace velmorabas
