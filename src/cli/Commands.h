/*
 * Declares the run function of every sub-command with one shared signature, so Cli.cpp can hold
 * them all in a single table of function pointers. out receives the results and err the messages,
 * and each function sees only the words after its sub-command's name.
 */
#pragma once
// The sub-commands of zentavo-cli. Each takes the arguments after its own
// name and returns the process exit code.
#include <iosfwd>
#include <string>
#include <vector>

namespace zv::cli {

using Args = std::vector<std::string>;

// eval and diff read their words through ReadFormulaOptions; extremes uses ReadAnalysisWords.
int EvalCommand(const Args& args, std::ostream& out, std::ostream& err);
int DiffCommand(const Args& args, std::ostream& out, std::ostream& err);
int BenchEvalCommand(const Args& args, std::ostream& out, std::ostream& err);
int PlotCommand(const Args& args, std::ostream& out, std::ostream& err);
int RenderCommand(const Args& args, std::ostream& out, std::ostream& err);
int InfoCommand(const Args& args, std::ostream& out, std::ostream& err);
int Plot3dCommand(const Args& args, std::ostream& out, std::ostream& err);
int SolveCommand(const Args& args, std::ostream& out, std::ostream& err);
int TrajectoryCommand(const Args& args, std::ostream& out, std::ostream& err);
int ZerosCommand(const Args& args, std::ostream& out, std::ostream& err);
int ExtremesCommand(const Args& args, std::ostream& out, std::ostream& err);
int IntersectCommand(const Args& args, std::ostream& out, std::ostream& err);
int IntegrateCommand(const Args& args, std::ostream& out, std::ostream& err);
int MeasureCommand(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace zv::cli
