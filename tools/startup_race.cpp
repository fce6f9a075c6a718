// Times whole processes, interleaved: each round starts every program once, in an order that
// turns round by round so that none always runs first, and records its wall time and peak
// resident memory. Usage: startup_race ROUNDS PROGRAM...
// Prints one line per program: its name, then the median, lowest and highest of the wall-clock
// milliseconds, of the peak resident kilobytes and of the processor milliseconds (user and
// system, the program's own threads and children), which other load on the machine disturbs less.
// The peak memory is the one each program reports itself as it ends (exitAtFirstFrame), on the
// pipe that STARTUP_RACE_PEAK_FD names.
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Run {
    double milliseconds;
    long peakKilobytes;
    double processorMilliseconds;
};

// Rounds before the counted ones, run so that every file the programs read is in the page cache.
constexpr int warmUpRounds = 2;

[[noreturn]] void fail(const std::string &program, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", program.c_str(), what);
    std::exit(EXIT_FAILURE);
}

Run runOnce(const std::string &program)
{
    // The program writes its peak to the pipe just before it ends; the read end stays here.
    int peakPipe[2];
    if (pipe(peakPipe) != 0 || fcntl(peakPipe[0], F_SETFD, FD_CLOEXEC) != 0 || fcntl(peakPipe[0], F_SETFL, O_NONBLOCK) != 0)
        fail(program, "no pipe for the peak memory");
    std::string peakVariable = "STARTUP_RACE_PEAK_FD=" + std::to_string(peakPipe[1]);
    std::vector<char *> envp{peakVariable.data()}; // first, so that it wins over one inherited
    for (char **variable = environ; *variable; ++variable)
        envp.push_back(*variable);
    envp.push_back(nullptr);

    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        fail(program, "could not be started");
    close(peakPipe[1]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(program, ("failed with status " + std::to_string(status)).c_str());
    // Not read to its end: a child the program started (dbus-launch) may hold the pipe open.
    char report[32] = {};
    const ssize_t length = read(peakPipe[0], report, sizeof report - 1);
    close(peakPipe[0]);
    if (length <= 0)
        fail(program, "reported no peak memory");
    const auto milliseconds = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {elapsed.count(), std::atol(report), milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

template <typename T>
void printSummary(std::vector<T> values)
{
    std::ranges::sort(values);
    const std::size_t n = values.size();
    const double median = n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
    std::printf(" %.2f %.2f %.2f", median, double(values.front()), double(values.back()));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM...\n", argv[0]);
        return EXIT_FAILURE;
    }
    const int rounds = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    std::vector<std::vector<Run>> runs(programs.size());

    for (int round = -warmUpRounds; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            const std::size_t which = (turn + static_cast<std::size_t>(round + warmUpRounds)) % programs.size();
            const Run run = runOnce(programs[which]);
            if (round >= 0)
                runs[which].push_back(run);
        }
    }

    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::vector<double> milliseconds;
        std::vector<long> kilobytes;
        std::vector<double> processorMilliseconds;
        for (const Run &run : runs[i]) {
            milliseconds.push_back(run.milliseconds);
            kilobytes.push_back(run.peakKilobytes);
            processorMilliseconds.push_back(run.processorMilliseconds);
        }
        std::printf("%s", programs[i].substr(programs[i].rfind('/') + 1).c_str());
        printSummary(milliseconds);
        printSummary(kilobytes);
        printSummary(processorMilliseconds);
        std::printf("\n");
    }
}
