// Times the tools on a forest of 5,000 stands, and fails when a target is missed.
//
//     vantorel_bench [WORD]     only the cases with WORD in their name, and their baselines

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "Cases.h"
#include "platform/os/Numbers.h"

namespace vantorel::bench {
namespace {

// The yardstick comes first and clears its baseline. With the default it would be its own
// baseline, and Table::Measure would call itself without end.
std::vector<Case> AllCases() {
  std::vector<Case> cases = {{.name = kYardstick, .baseline = "", .run = [](Workbench& bench) {
                                const std::string plots = bench.Plots(ForestSize::kUsual);
                                bench.TimeProgram({"ogr2ogr", bench.scratch / "Copy.shp", plots});
                              }}};
  for (const std::vector<Case>& ofTool : {PlotLayoutCases(), TransferCases(), WaypointCases()}) {
    cases.insert(cases.end(), ofTool.begin(), ofTool.end());
  }
  return cases;
}

// Changes the environment and starts an application for the whole process, so it is called only in
// the child that RunApart forks.
Measurement RunHere(const Case& benchCase, const std::string& sharedFolder) {
  // Both variables have to be set before the QApplication is constructed, which reads them. The
  // offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_RUNTIME_DIR", sharedFolder.c_str());  // Qt warns of its absence in every run.
  int argumentCount = 0;
  const QApplication windows(argumentCount, nullptr);
  // On Unix, QApplication adopts the user's locale, whose decimal comma would upset C number
  // formatting and parsing. Hence this comes after it.
  std::setlocale(LC_NUMERIC, "C");
  Workbench bench(sharedFolder);
  benchCase.run(bench);
  return bench.measurement();
}

/// In a process of its own, so that no run finds the caches or the heap of another.
Measurement RunApart(const Case& benchCase, const std::string& sharedFolder) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("There is no pipe to be had.");
  Measurement result;
  const pid_t child = fork();
  if (child == 0) {
    try {
      result = RunHere(benchCase, sharedFolder);
      // Measurement holds nothing but three doubles, so its bytes can cross the pipe as they are.
      // The exit code is 0 when all of them were written. _exit skips the exit handlers and stream
      // buffers that were copied from the parent.
      _exit(write(ends[1], &result, sizeof result) != sizeof result);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      _exit(1);
    }
  }
  // While the parent held a writing end, read would wait forever for a child that died without
  // writing. With it closed, read returns 0 and the case counts as failed.
  close(ends[1]);
  const bool measured = read(ends[0], &result, sizeof result) == sizeof result;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!measured) throw std::runtime_error("The case '" + benchCase.name + "' failed.");
  return result;
}

/// Measures each case once and prints its line.
class Table {
 public:
  Table() {
    PrintLine("case", "seconds", "CPU", "ratio", "target", "peak MB", "target", "", "ratio to");
  }

  // Measures the baseline first, by recursion, so its line is printed above. The tenfold
  // geodatabase layout calls for the usual one, which calls for the yardstick. The results kept in
  // measured_ spare a second measurement.
  Measurement Measure(const std::string& name) {
    if (measured_.contains(name)) return measured_.at(name);
    const auto benchCase = std::ranges::find(cases, name, &Case::name);
    if (benchCase == cases.end()) throw std::runtime_error("There is no case '" + name + "'.");

    const double baseline = benchCase->baseline.empty() ? 0 : Measure(benchCase->baseline).seconds;
    // Needs at least one run, as there is no minimum of an empty range.
    std::vector<Measurement> runs(benchCase->runs);
    std::ranges::generate(runs, [&] { return RunApart(*benchCase, sharedFolder_.path()); });
    // The fastest by wall time. Its processor time and peak memory come from the same run and need
    // not be the lowest.
    const Measurement fastest = std::ranges::min(runs, {}, &Measurement::seconds);
    PrintCase(*benchCase, fastest, baseline > 0 ? fastest.seconds / baseline : 0);
    return measured_[name] = fastest;
  }

  const std::vector<Case> cases = AllCases();
  bool targetsMet = true;

 private:
  template <class... Cells>
  static void PrintLine(const Cells&... cells) {
    // Each call has to pass nine cells, one for each %s. The temporary strings live until printf
    // returns.
    std::printf("%-38s %8s %7s %7s %7s %8s %7s  %-6s  %s\n", std::string(cells).c_str()...);
    std::fflush(stdout);
  }

  void PrintCase(const Case& benchCase, const Measurement& result, double ratio) {
    const auto cell = [](double number, int decimals) {
      return number > 0 ? FixedText(number, decimals) : "";
    };
    // Compares unrounded numbers, and meeting the target exactly is enough: 1.504 misses a target
    // of 1.5, though its cell has only two decimals.
    const auto exceeds = [](double number, double target) { return target > 0 && number > target; };
    const bool missed = exceeds(ratio, benchCase.mostRatio) ||
                        exceeds(result.peakMegabytes, benchCase.mostMegabytes);
    const bool hasTarget = benchCase.mostRatio > 0 || benchCase.mostMegabytes > 0;
    const std::string verdict = missed ? "MISSED" : "met";
    // One miss keeps this false for the rest of the run, and main turns it into the exit code.
    targetsMet = targetsMet && !missed;
    PrintLine(benchCase.name, cell(result.seconds, 2), cell(result.processorSeconds, 2),
              cell(ratio, 2), cell(benchCase.mostRatio, 1), cell(result.peakMegabytes, 0),
              cell(benchCase.mostMegabytes, 0), hasTarget ? verdict : "", benchCase.baseline);
  }

  test::TempFolder sharedFolder_;
  std::map<std::string, Measurement> measured_;
};

}  // namespace
}  // namespace vantorel::bench

// Exits with 0 when the targets of the measured cases are met, 1 when one is missed, and 2 when a
// case fails, which also ends the table there.
int main(int argc, char** argv) {
  try {
    vantorel::bench::Table table;
    for (const auto& benchCase : table.cases) {
      if (argc < 2 || benchCase.name.find(argv[1]) != std::string::npos) {
        table.Measure(benchCase.name);
      }
    }
    return table.targetsMet ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
