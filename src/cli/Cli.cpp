/*
 * Entry point of the command-line tool: Run looks at the first word, answers help and version
 * itself, and otherwise hands the remaining words to the matching sub-command through a fixed name
 * table. The usage text is the tool's only help and is printed both for a help request and after a
 * missing or unknown command. Exit codes follow one rule: 0 for success or an explicit help
 * request, 2 for a user error, and a sub-command's own code is returned unchanged.
 */
#include "cli/Cli.h"

#include <ostream>
#include <string_view>

#include "cli/Commands.h"

namespace zv::cli {

namespace {

// The whole help text, written by hand: nothing ties it to kCommands, so adding, renaming or
// changing a sub-command means editing both. It goes to out for --help, -h and an empty command
// line, and to err after an unknown command.
const char* const kUsage =
    "usage: zentavo-cli COMMAND [ARGUMENTS]\n"
    "  --version            print the version\n"
    "  --help               print this text\n"
    "  eval [--complex] [--set LETTER=VALUE]... FORMULA\n"
    "                       print the value of FORMULA (\"RE IM\" in complex mode,\n"
    "                       \"undefined\" where it has none); LETTER is @ or A-Z,\n"
    "                       VALUE a formula such as pi/2; FORMULA is the last\n"
    "                       argument, taken as it stands\n"
    "  diff [--complex] [--var LETTER] [--set LETTER=VALUE]... FORMULA\n"
    "                       print the value of the derivative of FORMULA with\n"
    "                       respect to LETTER (default X)\n"
    "  bench-eval [--seconds S] FORMULA...\n"
    "                       evaluate each FORMULA while x sweeps [-5, 5] as a\n"
    "                       curve is drawn, for S seconds (default 1); print\n"
    "                       FORMULA<TAB>EVALUATIONS_PER_SECOND\n"
    "  plot [--size WxH] [--view XMIN,XMAX,YMIN,YMAX] [--scale N] [--aliased]\n"
    "       [--numbers] -o OUT.png [--] FORMULA...\n"
    "                       draw the FORMULAs as a new 2D window of that client\n"
    "                       size (default 800x600) and view shows them: f(x) is\n"
    "                       explicit, r=f(t) polar, x=f(t);y=g(t) parametric,\n"
    "                       any other LEFT=RIGHT an implicit curve;\n"
    "                       write the picture in the format OUT's extension\n"
    "                       names (see OUT below); --numbers puts numbers on\n"
    "                       both axes\n"
    "  render [--size WxH] [--scale N] [--aliased] [--tikz] -o OUT [--] DOCUMENT\n"
    "                       open a .zv2 document as the 2D window opens it and\n"
    "                       write the picture the window shows, at the client\n"
    "                       size its stored window placement gives (800x600\n"
    "                       when that placement is unusable) or WxH; a document\n"
    "                       that cannot be opened gives \"error N: MESSAGE\"\n"
    "                       and exit 2, writing nothing\n"
    "                       plot and render draw smooth (antialiased) pictures;\n"
    "                       --aliased gives the exact pixel model, --scale N\n"
    "                       (1-8) N times the pixels with every size scaled;\n"
    "                       a word starting with \"--\" is an option (unknown\n"
    "                       ones exit 2), \"--\" ends the options\n"
    "                       OUT of plot, plot3d and render: .png, .svg, .pdf,\n"
    "                       .emf (enhanced metafile), .tex (PiCTeX in a LaTeX\n"
    "                       box register; a TikZ document with --tikz) or\n"
    "                       .tikz; any other extension gives \"error 12:\n"
    "                       MESSAGE: OUT\" and exit 2, writing nothing\n"
    "  info [--blocks] DOCUMENT\n"
    "                       print the kind code, format version, view rectangle\n"
    "                       (\"view XMIN XMAX YMIN YMAX\") and one line per item\n"
    "                       (\"item INDEX kind KIND visible 0|1 texts\" and its\n"
    "                       seven texts quoted); --blocks adds, after the\n"
    "                       reader's repairs, A+OFFSET=VALUE, B+OFFSET=VALUE and\n"
    "                       C+OFFSET=VALUE for every field of the blocks (reals\n"
    "                       as %.18Lg) and PARAM LETTER=VALUE for @ and A-W\n"
    "                       (\"RE IM\" when the parameters are complex)\n"
    "  plot3d [--size WxH] [--slow] [--view XMIN,XMAX,YMIN,YMAX] [--grid N]\n"
    "         [--scale N] [--aliased] -o OUT.png [--] FORMULA...\n"
    "                       draw each FORMULA as an explicit surface z = f(x,y)\n"
    "                       with a new surface's defaults in a new 3D window;\n"
    "                       --view sets the x and y ranges, --grid N the N x N\n"
    "                       divisions, --slow the grid lines with hiding instead\n"
    "                       of the shaded quadrilaterals; render also opens\n"
    "                       .zv3 documents, as the 3D window does\n"
    "  solve [--view XMIN,XMAX,YMIN,YMAX] [--size WxH] --method euler|meuler|rk\n"
    "        --step H --steps N --from X0,Y0 FORMULA\n"
    "                       solve dy/dx = FORMULA(x, y) from (X0, Y0) as the 2D\n"
    "                       window of that view and size does (\"Pendientes\n"
    "                       Infinitas\" on); print \"X Y\" for the start and every\n"
    "                       point computed until a stop rule ends it (fewer\n"
    "                       than 2 steps: no step count)\n"
    "  trajectory [--view XMIN,XMAX,YMIN,YMAX] [--size WxH] --from X0,Y0 [--t0 T]\n"
    "             [--backward] [--duration D] [--time-dependent] \"F;G\"\n"
    "                       follow dx/dt = F(x, y, t), dy/dt = G(x, y, t) from\n"
    "                       (X0, Y0) at T (default 0) with the window's default\n"
    "                       tolerances, one pixel of arc per step; print \"T X Y\"\n"
    "                       for the start and every step until a stop rule ends it\n"
    "  zeros --from A --to B FORMULA\n"
    "  extremes --from A --to B FORMULA\n"
    "                       one line \"X Y\" per zero (per extreme of y) of the\n"
    "                       explicit FORMULA on [A, B] (formulas; default the\n"
    "                       x range of a new 2D window's view), found as the\n"
    "                       tool's \"siguiente\" finds them over one pass of its\n"
    "                       101 cells; nothing found prints the tool's message\n"
    "  intersect --from A --to B F G\n"
    "                       one line \"X Y ANGLE\" per intersection of the\n"
    "                       explicit F and G (angle in radians, or indefinido)\n"
    "  integrate --from A --to B --n N FORMULA\n"
    "                       the sums left, midpoint, right, trapezoid,\n"
    "                       parabolic and random of N subintervals (default\n"
    "                       100), one \"NAME VALUE\" line each\n"
    "  measure arclength|sector|volume|surface --from A --to B --n N\n"
    "          [--axis A,B,C] FORMULA\n"
    "                       the arc length, sector area, or volume or area of\n"
    "                       revolution about A*x + B*y = C (default 0,1,0) of\n"
    "                       FORMULA: f(x), r=f(t) or x=f(t);y=g(t)\n"
    "                       values print as %.18Lg; bad input gives\n"
    "                       \"error N: MESSAGE\" and exit 2\n";

// One table row: the exact word that selects a sub-command and the function that runs it.
struct SubCommand {
    std::string_view name;
    // A plain function pointer, so the table can be constexpr; every sub-command declared in
    // Commands.h has this exact signature, taking the words after its name plus both streams and
    // returning the exit code.
    int (*run)(const Args&, std::ostream&, std::ostream&);
};

// Searched from the top with exact, case-sensitive comparison, so the first row with an equal name
// wins and names must stay unique; otherwise the order of rows has no effect.
constexpr SubCommand kCommands[] = {
    {"eval", EvalCommand},
    {"diff", DiffCommand},
    {"bench-eval", BenchEvalCommand},
    {"plot", PlotCommand},
    {"render", RenderCommand},
    {"info", InfoCommand},
    {"plot3d", Plot3dCommand},
    {"solve", SolveCommand},
    {"trajectory", TrajectoryCommand},
    {"zeros", ZerosCommand},
    {"extremes", ExtremesCommand},
    {"intersect", IntersectCommand},
    {"integrate", IntegrateCommand},
    {"measure", MeasureCommand},
};

}  // namespace

// args holds the words after the program name. Help, version and dispatch are checked in that
// order, so no sub-command can be named --help, -h or --version.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        out << kUsage;
        // An empty command line is a usage error (exit 2) even though the usage goes to out; an
        // explicit --help or -h succeeds.
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        // ZV_VERSION is a macro defined outside this file; the line is the program name, a space
        // and that value.
        out << "zentavo-cli " << ZV_VERSION << "\n";
        return 0;
    }
    // The sub-command receives a new vector of the words after its name, so its args[0] is its
    // first option or operand, and its return value becomes the exit code.
    for (const SubCommand& command : kCommands)
        if (args[0] == command.name) return command.run(Args(args.begin() + 1, args.end()), out, err);
    // Any unmatched first word ends here, misspelt options included: the message and the usage
    // both go to err, exit 2.
    err << "unknown command: " << args[0] << "\n" << kUsage;
    return 2;
}

}  // namespace zv::cli
