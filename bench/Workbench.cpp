/*
 * Supplies a case with its application, input data and measurement. Shared data is made under
 * sharedFolder_ by the first process that asks and found there by later ones. A case prepares its
 * layers and request, then calls Time for work in this process or TimeProgram for another program.
 * Each call replaces measurement_, so the last one is what gets reported.
 */
#include "Workbench.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Forest.h"
#include "platform/forms/Form.h"
#include "plotlayout/PlotLayoutFunctions.h"

namespace vantorel::bench {
namespace {

namespace fs = std::filesystem;

// The steady clock is not moved by corrections of the system time. Only differences between two
// readings mean anything.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Adds up all threads of the process, so it can exceed the wall time.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double Seconds(timeval time) { return time.tv_sec + time.tv_usec / 1e6; }

/// So that what a case needed for its preparation does not count.
void ResetPeakMemory() {
  // Freed memory goes back to the system first, because the write below lowers the recorded peak
  // only to what is resident at that moment.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The value is in kilobytes: 512000 makes 500 MB.
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("The system does not tell the peak memory.");
}

}  // namespace

Workbench::Workbench(std::string sharedFolder) : sharedFolder_(std::move(sharedFolder)) {
  context.document.path = scratch / "Forest.vmap";
  extension.Startup();
}

// Runs before the members are destroyed, so the forms go while the application still exists.
Workbench::~Workbench() { UnloadModelessForms(); }

std::string Workbench::Stands(ForestSize size) {
  const int count = static_cast<int>(size);
  return Stands(std::to_string(count), count, {});
}

std::string Workbench::Stands(const std::string& name, int standCount, const ForestPlace& place) {
  return SharedFolder(name,
                      [&](const fs::path& folder) {
                        WriteForest(folder / "Stands.shp", standCount, place);
                      }) +
         "/Stands.shp";
}

std::string Workbench::Plots(ForestSize size) {
  const fs::path path = fs::path(Stands(size)).replace_filename("Plots.shp");
  // Only the first process to ask lays out the plots; later ones stop here.
  if (fs::exists(path)) return path;

  GeneratePlotLayout(context,
                     LayoutRequest(Stands(size), TypedSpacing{50, 50}, path.parent_path()));
  // Making the plots has used this workbench's own tool and map. The forms are closed and the map
  // is emptied, so that the case starts as if the plots had been there already.
  RequireNoErrorLog();
  UnloadModelessForms();
  context.document.focusMap = {};
  return path;
}

std::string Workbench::SharedFolder(const std::string& name,
                                    const std::function<void(const std::string& folder)>& write) {
  const fs::path folder = fs::path(sharedFolder_) / name;
  // create_directory returns true only when it has made the folder, so `write` runs once for each
  // name.
  if (fs::create_directory(folder)) write(folder);
  return folder;
}

FeatureLayerPtr Workbench::AddLayer(const std::string& path) {
  auto layer = std::make_shared<FeatureLayer>(OpenFeatureClass(path));
  context.document.focusMap.AddLayer(layer);
  return layer;
}

// Also adds the stands to the map. The workspace has to exist already, since it is opened here.
PlotLayoutParameters Workbench::LayoutRequest(const std::string& standPath,
                                              const SpacingParameters& spacing,
                                              const std::string& workspacePath) {
  const FeatureLayerPtr stands = AddLayer(standPath);
  const int idIndex = stands->featureClass().FieldIndex("StandID");
  const Workspace workspace = Workspace::Open(WorkspaceKindOfPath(workspacePath), workspacePath);
  return {.stands = {stands, {idIndex, stands->featureClass().fields()[idIndex]}},
          .plotUnits = "Meters",
          .spacing = spacing,
          .output = NewOutput{workspacePath, "Plots", workspace}};
}

void Workbench::Time(const std::function<void()>& work) {
  ResetPeakMemory();
  const double start = WallSeconds();
  const double processorStart = ProcessorSeconds();
  work();
  // A braced list is evaluated from left to right, so the clocks are read before the search for
  // the peak memory can add to them.
  measurement_ = {WallSeconds() - start, ProcessorSeconds() - processorStart, PeakMegabytes()};
  RequireNoErrorLog();
}

// Takes the command by value because the program's arguments must be writable. The pointers lead
// into its strings, which therefore stay unchanged until the program has started.
void Workbench::TimeProgram(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  ResetPeakMemory();  // A new process starts out with its parent's peak.
  const double start = WallSeconds();
  pid_t process = 0;
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child. A status other than 0 covers both a failing exit
  // code and an end by a signal.
  if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      wait4(process, &status, 0, &usage) < 0 || status != 0) {
    throw std::runtime_error("The program " + command[0] + " failed.");
  }
  measurement_ = {WallSeconds() - start, Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
                  usage.ru_maxrss / 1024.0};
}

// The text of the log becomes the message of the exception.
void Workbench::RequireNoErrorLog() const {
  for (const fs::directory_entry& file : fs::directory_iterator(scratch.path())) {
    if (file.path().filename().string().starts_with("Vantorel_Error_Log_")) {
      throw std::runtime_error(test::ReadBytes(file.path()));
    }
  }
}

// Compares both sides as text, such as "NAD_1927_To_NAD_1983_NADCON (1241)", with "none" for no
// shift, so the message can show them as compared.
void RequireShift(const std::optional<DatumShift>& shift, const DataDatum& datum) {
  const auto naming = [](const std::string& name, int code) {
    return name.empty() ? "none" : name + " (" + std::to_string(code) + ")";
  };
  const std::string chosen =
      shift ? naming(shift->transformation->name, shift->transformation->code) : naming("", 0);
  const std::string expected = naming(datum.transformation, datum.transformationCode);
  if (chosen != expected) {
    throw std::runtime_error("The transformation chosen is " + chosen + ", not " + expected + ".");
  }
}

}  // namespace vantorel::bench
