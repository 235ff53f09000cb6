// Measures, side by side in one run, what the pictures add to the program's start:
//   - process start to the first frame of the program's window, and the same for the bare window
//     (the same window with no pictures: what the toolkit costs by itself), with peak memory;
//   - the program's decoding of its 39 pictures against TurboJPEG alone on as many threads: as a
//     plain decoder, into fresh memory, and into memory mapped beforehand (decoding and nothing
//     else, which no program that makes 39 new pictures can match);
//   - a press of "ввод": the handler's own time and the time to the repainted frame.
// Every figure is a median over fresh processes of start_probe. It prints one "row<TAB>value"
// line per figure; tools/bench runs it on each screen and core count and sets them in a table.
//
//   startup_bench [ROUNDS] [PROBE]

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace {
using Clock = std::chrono::steady_clock;

struct ProbeRun {
  long long startedNs = 0;  // when the bench started the process, on the clock the probe reports in
  long peakKiB = 0;
  std::multimap<std::string, long long> values;

  long long value(const std::string &name) const {
    const auto found = values.find(name);
    if (found == values.end()) throw std::runtime_error("the probe did not report " + name);
    return found->second;
  }
  std::vector<long long> all(const std::string &name) const {
    std::vector<long long> found;
    for (auto [from, to] = values.equal_range(name); from != to; ++from) found.push_back(from->second);
    return found;
  }
};

ProbeRun runProbe(const std::string &probe, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), probe);
  std::vector<char *> argv;
  for (std::string &a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);

  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);

  ProbeRun run;
  pid_t pid = 0;
  const auto started = Clock::now();
  const int spawned = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " + probe);
  run.startedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();

  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(output[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(arguments[1] + " run of the probe failed");
  run.peakKiB = usage.ru_maxrss;

  std::istringstream lines(text);
  std::string name;
  long long value = 0;
  while (lines >> name >> value) run.values.emplace(name, value);
  return run;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void row(const char *name, const std::string &value) { std::printf("%s\t%s\n", name, value.c_str()); }

std::string format(const char *pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}
}  // namespace

int main(int argc, char *argv[]) try {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const std::string probe = argc > 2 ? argv[2] : std::string(KIV_PROBE);

  // One start of each, not counted, so that the files are in the page cache and the X server has
  // met a client (its first one costs it extra work, a keymap among it).
  runProbe(probe, {"window"});
  runProbe(probe, {"bare"});

  // The two windows take turns, so that whatever else the machine does falls on both alike.
  std::vector<double> programStart, bareStart, programPeak, barePeak;
  for (int i = 0; i < rounds; ++i)
    for (const bool pictures : i % 2 ? std::vector{false, true} : std::vector{true, false}) {
      const ProbeRun run = runProbe(probe, {pictures ? "window" : "bare"});
      const double ms = (run.value("first_frame") - run.startedNs) / 1e6;
      (pictures ? programStart : bareStart).push_back(ms);
      (pictures ? programPeak : barePeak).push_back(run.peakKiB / 1024.0);
    }

  std::vector<double> programDecode, mappedFloorDecode, plainFloorDecode;
  int threads = 0;
  for (int i = 0; i < rounds; ++i) {
    const ProbeRun program = runProbe(probe, {"decode"});
    threads = static_cast<int>(program.value("threads"));
    programDecode.push_back(program.value("decode_ns") / 1e6);
    mappedFloorDecode.push_back(runProbe(probe, {"decode-floor", std::to_string(threads)}).value("decode_ns") / 1e6);
    plainFloorDecode.push_back(
        runProbe(probe, {"decode-floor", std::to_string(threads), "fresh"}).value("decode_ns") / 1e6);
  }

  std::vector<double> handler, pressToFrame;
  int mostFrames = 0;
  for (int i = 0; i < std::max(1, rounds / 5); ++i) {
    const ProbeRun run = runProbe(probe, {"press"});
    for (long long ns : run.all("handler_ns")) handler.push_back(ns / 1e6);
    for (long long ns : run.all("press_to_frame_ns")) pressToFrame.push_back(ns / 1e6);
    for (long long frames : run.all("frames_after_handler")) mostFrames = std::max(mostFrames, static_cast<int>(frames));
  }

  const double program = median(programStart), bare = median(bareStart);
  row("start to first frame, program", format("%.1f ms", program));
  row("start to first frame, bare window", format("%.1f ms", bare));
  row("ratio (target at most 1.2)", format("%.2f", program / bare));
  const double peak = median(programPeak), barePeakMiB = median(barePeak);
  row("peak memory, program", format("%.1f MiB", peak));
  row("peak memory, bare window", format("%.1f MiB", barePeakMiB));
  row("difference (target at most 16 MiB)", format("%.1f MiB", peak - barePeakMiB));
  const double decode = median(programDecode), plain = median(plainFloorDecode), mapped = median(mappedFloorDecode);
  row("threads decoding", std::to_string(threads));
  row("39 pictures decoded, program", format("%.1f ms", decode));
  row("39 pictures decoded, TurboJPEG alone", format("%.1f ms", plain));
  row("ratio (target at most 1.5)", format("%.2f", decode / plain));
  row("39 pictures decoded, TurboJPEG alone, memory mapped beforehand", format("%.1f ms", mapped));
  row("ratio to that", format("%.2f", decode / mapped));
  row("\"ввод\": handler's own time (target under 1 ms)", format("%.3f ms", median(handler)));
  row("\"ввод\": click to repainted frame", format("%.1f ms", median(pressToFrame)));
  row("\"ввод\": frames after the handler, most (target 1)", std::to_string(mostFrames));
  return 0;
} catch (const std::exception &error) {
  std::fprintf(stderr, "startup_bench: %s\n", error.what());
  return 1;
}
