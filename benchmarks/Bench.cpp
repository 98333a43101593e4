/*
 * Runs the registered figures and sets each against its limit. Registration fills a shared map
 * before main starts; main checks the names on the command line, then has each chosen figure
 * measured in a forked child whose exit status carries the verdict back. The global operator new
 * is replaced here by one that counts, and allocation figures read that counter before and after
 * their work.
 */
#include "Bench.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>

#include "platform/base/Console.h"
#include "platform/base/Scope.h"

namespace {

thread_local size_t tAllocations = 0;

}  // namespace

// Inlined, it makes the compiler take each matching delete for a mismatch.
[[gnu::noinline]] void* operator new(size_t size) {
  ++tAllocations;
  // malloc may return null for a size of zero, which would look like a lack of memory, so at least
  // one byte is requested.
  void* memory = std::malloc(size > 0 ? size : 1);
  return memory != nullptr ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
  std::free(memory);
}

namespace gannet::bench {
namespace {

struct Figure {
  double limit;
  double (*measure)();
};

// Figures register from static initialisers in other files, whose order is not fixed, so the map
// is made on first use. It runs them in order of name.
std::map<std::string, Figure>& Figures() {
  return Immortal<std::map<std::string, Figure>>();
}

bool Report(const std::string& name, const Figure& figure) {
  const double value = figure.measure();
  // A NaN compares as false and so does not meet the limit.
  const bool isMet = value <= figure.limit;
  std::printf("%s %.3g (limit %g) %s\n", name.c_str(), value, figure.limit, isMet ? "ok" : "short");
  return isMet;
}

// The runtime's state is process-wide, so each figure starts from a fresh copy of this process.
bool ReportApart(const std::string& name, const Figure& figure) {
  // Text still in the buffer would be copied into the child and printed twice.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    // Stays false if the measurement throws.
    bool isMet = false;
    LogExceptions([&] { isMet = Report(name, figure); });
    std::exit(isMet ? 0 : 1);
  }
  int status = 1;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) {
    std::printf("%s ended by signal %d\n", name.c_str(), WTERMSIG(status));
  }
  return status == 0;
}

}  // namespace

// Returns false for a name already taken, and the first figure stays.
bool Add(const char* name, double limit, double (*measure)()) {
  return Figures().emplace(name, Figure{limit, measure}).second;
}

double BestTime(const Work& work, int rounds) {
  double best = INFINITY;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double TimeRatio(const Work& measured, const Work& reference, int rounds) {
  // Each side keeps its own minimum, so the two best times may come from different rounds.
  double bestMeasured = INFINITY;
  double bestReference = INFINITY;
  for (int round = 0; round < rounds; ++round) {
    bestMeasured = std::min(bestMeasured, BestTime(measured, 1));
    bestReference = std::min(bestReference, BestTime(reference, 1));
  }
  return bestMeasured / bestReference;
}

size_t CountAllocations(const Work& work) {
  const size_t before = tAllocations;
  work();
  return tAllocations - before;
}

}  // namespace gannet::bench

int main(int argc, char** argv) {
  using namespace gannet::bench;
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> names(argv + 1, argv + argc);
  for (const std::string& name : names) {
    // All names are checked before anything is measured; an unknown one exits with 2, a missed
    // limit with 1.
    if (!Figures().contains(name)) {
      std::fprintf(stderr, "there is no figure \"%s\"\n", name.c_str());
      return 2;
    }
  }
  bool allMet = true;
  for (const auto& [name, figure] : Figures()) {
    if (names.empty() || std::ranges::count(names, name) > 0) {
      // The call stands before `&&`, so a missed limit does not keep later figures from running.
      allMet = ReportApart(name, figure) && allMet;
    }
  }
  return allMet ? 0 : 1;
}
