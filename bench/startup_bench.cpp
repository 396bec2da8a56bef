// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of quellivar against bare Qt 6 main windows, measured in the same run: the time from
// starting the program to its window being mapped on the X display and to its first frame being
// painted (from each program's "first frame painted" trace), the median of the ratios of runs
// paired round by round, the resident size once it has settled (VmRSS and its peak VmHWM), the
// processor time the main thread and the others had used by the first frame, quellivar's own
// start-up phases from its "quellivar.startup" trace and, where valgrind is installed, the
// instructions each program runs from exec to its first frame (callgrind). The floors are an
// empty main window and one with a menu bar and a line of text (which pays for fonts, as every
// real window does). Runs alternate between the programs so that all see the same machine load.
// Needs an X display of its own (scripts/bench-startup starts one).
// Usage: startup_bench [runs [other-quellivar]]   (default 21, after one warm-up run of each);
// with another build's quellivar, that one runs in the same alternation and the ratios of this
// build's over it are printed too, so a change is measured against its base in one run.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A program counts as started once no trace line has come for this long after its window
// appeared; both programs wait the same, so their resident sizes compare fairly.
constexpr auto kSettle = std::chrono::milliseconds(300);
constexpr auto kGiveUp = std::chrono::seconds(20);

constexpr const char* kFirstFrame = "first frame painted";

struct Sample {
    double visibleMs = 0;
    double firstFrameMs = 0;
    double rssMb = 0;
    double hwmMb = 0;
    std::map<std::string, double> phases;  // trace phase -> ms after start
    double mainThreadCpuMs = 0;  // processor time by the first frame; 0 when not traced
    double processCpuMs = 0;
};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr double kMiB = 1024.0 * 1024.0 / 1e6;  // MB of 10^6 bytes in one MiB

// VmRSS and VmHWM of a process, in MB of 10^6 bytes (the kernel counts them in KiB).
std::pair<double, double> residentSize(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    double rss = 0, hwm = 0;
    std::string key;
    while (status >> key) {
        double kilobytes = 0;
        if (key == "VmRSS:" && status >> kilobytes)
            rss = kilobytes * 1024 / 1e6;
        else if (key == "VmHWM:" && status >> kilobytes)
            hwm = kilobytes * 1024 / 1e6;
        status.ignore(1 << 16, '\n');
    }
    return {rss, hwm};
}

// The start-up trace: "main entered at <N> us on the monotonic clock", then "<phase> <N> ms
// after start" lines timed from main's start. Phases are returned in ms after the program was
// spawned (at `spawned`), the same scale as the time its window was mapped.
void readPhases(const std::string& output, Clock::time_point spawned, std::map<std::string, double>& phases)
{
    static const std::regex entered(R"(quellivar\.startup: main entered at ([0-9]+) us on the monotonic clock)");
    static const std::regex line(R"(quellivar\.startup: (.*?) ([0-9.]+) ms after start)");
    std::smatch match;
    if (!std::regex_search(output, match, entered))
        return;
    const double mainEntered =
        std::stod(match[1].str()) / 1000.0
        - std::chrono::duration<double, std::milli>(spawned.time_since_epoch()).count();
    phases["main entered"] = mainEntered;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        phases[(*it)[1].str()] = mainEntered + std::stod((*it)[2].str());
}

// "processor time by the first frame: main thread <N> ms, all threads <N> ms", counted from exec.
void readProcessorTime(const std::string& output, Sample& sample)
{
    static const std::regex line(
        R"(quellivar\.startup: processor time by the first frame: main thread ([0-9.]+) ms, all threads ([0-9.]+) ms)");
    std::smatch match;
    if (std::regex_search(output, match, line)) {
        sample.mainThreadCpuMs = std::stod(match[1].str());
        sample.processCpuMs = std::stod(match[2].str());
    }
}

class Display {
public:
    Display() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "startup_bench: cannot open the X display (DISPLAY=%s)\n",
                         std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
            std::exit(2);
        }
        // Every top-level window mapped on the display is reported to us.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t root = screen->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
        // The pointer rests in the screen's far corner, outside every program's window: a window
        // that opens under the pointer sets up the cursor of the widget there (the cursor theme
        // read, round trips to the display), which the programs would pay unequally depending on
        // their sizes.
        xcb_warp_pointer(m_connection, XCB_NONE, root, 0, 0, 0, 0, static_cast<int16_t>(screen->width_in_pixels - 1),
                         static_cast<int16_t>(screen->height_in_pixels - 1));
        xcb_flush(m_connection);
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    int fd() const { return xcb_get_file_descriptor(m_connection); }

    // Takes the waiting events; true when one of them mapped a window.
    bool takeMapEvents()
    {
        bool mapped = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            mapped = mapped || (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
            std::free(event);
        }
        return mapped;
    }

private:
    xcb_connection_t* m_connection;
};

struct Program {
    const char* title;
    const char* path;
    const char* argument;  // or nullptr
};

std::optional<Sample> startOnce(Display& display, const Program& program, const std::string& configHome)
{
    display.takeMapEvents();
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);

    std::vector<std::string> environment{"QT_LOGGING_RULES=quellivar.startup.info=true",
                                         "QT_MESSAGE_PATTERN=%{category}: %{message}",
                                         "XDG_CONFIG_HOME=" + configHome};
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        if (name != "QT_LOGGING_RULES" && name != "QT_MESSAGE_PATTERN" && name != "XDG_CONFIG_HOME")
            environment.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program.path;
    std::string argument = program.argument ? program.argument : "";
    char* argv[] = {path.data(), program.argument ? argument.data() : nullptr, nullptr};

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, program.path, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "startup_bench: cannot start %s: %s\n", program.path, std::strerror(spawned));
        close(pipeFds[0]);
        return std::nullopt;
    }

    Sample sample;
    std::string output;
    bool visible = false;
    bool outputOpen = true;
    Clock::time_point lastNews = start;
    while (Clock::now() - start < kGiveUp) {
        if (visible && Clock::now() - lastNews >= kSettle)
            break;
        pollfd fds[2] = {{display.fd(), POLLIN, 0}, {outputOpen ? pipeFds[0] : -1, POLLIN, 0}};
        poll(fds, 2, 20);
        if (!visible && display.takeMapEvents()) {
            sample.visibleMs = msSince(start);
            visible = true;
            lastNews = Clock::now();
        }
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char buffer[4096];
            const ssize_t count = read(pipeFds[0], buffer, sizeof buffer);
            if (count > 0) {
                output.append(buffer, static_cast<std::size_t>(count));
                lastNews = std::max(lastNews, Clock::now());
            } else {
                outputOpen = false;
            }
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_bench: %s ended during start-up\n%s", program.path, output.c_str());
            close(pipeFds[0]);
            return std::nullopt;
        }
    }
    std::tie(sample.rssMb, sample.hwmMb) = residentSize(pid);
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        usleep(10000);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    close(pipeFds[0]);
    if (!visible) {
        std::fprintf(stderr, "startup_bench: %s showed no window within %lld s\n", program.path,
                     static_cast<long long>(kGiveUp.count()));
        return std::nullopt;
    }
    readPhases(output, start, sample.phases);
    readProcessorTime(output, sample);
    // A build from before the trace existed has its first frame counted as its map.
    sample.firstFrameMs = sample.phases.count(kFirstFrame) ? sample.phases[kFirstFrame] : sample.visibleMs;
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

struct Summary {
    double visibleMedian, visibleMin, frameMedian, frameMin, rssMedian, hwmMedian;
};

Summary summarise(const std::vector<Sample>& samples)
{
    std::vector<double> visible, frame, rss, hwm;
    for (const Sample& s : samples) {
        visible.push_back(s.visibleMs);
        frame.push_back(s.firstFrameMs);
        rss.push_back(s.rssMb);
        hwm.push_back(s.hwmMb);
    }
    return {median(visible), *std::min_element(visible.begin(), visible.end()), median(frame),
            *std::min_element(frame.begin(), frame.end()), median(rss), median(hwm)};
}

// The median over the rounds of a's figure over b's in the same round.
double pairedRatio(const std::vector<Sample>& a, const std::vector<Sample>& b, double Sample::*figure)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        ratios.push_back(a[i].*figure / b[i].*figure);
    return median(ratios);
}

// Instructions from exec to the first frame: the program runs under callgrind, which is told to
// dump its counts when the first-frame trace line comes; 0 when valgrind is not installed.
double instructionsToFirstFrame(const Program& program, const std::string& configHome)
{
    if (std::system("command -v valgrind >/dev/null 2>&1 && command -v callgrind_control >/dev/null 2>&1") != 0)
        return 0;
    char folderTemplate[] = "/tmp/quellivar-callgrind-XXXXXX";
    if (!mkdtemp(folderTemplate))
        return 0;
    const std::string folder = folderTemplate;
    const std::string out = folder + "/callgrind.out";
    std::string command = "cd " + folder + " && XDG_CONFIG_HOME=" + configHome
                          + " QT_LOGGING_RULES=quellivar.startup.info=true QT_MESSAGE_PATTERN='%{category}: %{message}'"
                          + " valgrind --tool=callgrind --callgrind-out-file=" + out + " " + program.path
                          + (program.argument ? std::string(" ") + program.argument : std::string())
                          + " 2>" + folder + "/trace & pid=$!; for i in $(seq 6000); do grep -q '" + kFirstFrame
                          + "' " + folder + "/trace && break; sleep 0.01; done; callgrind_control -d $pid >/dev/null;"
                          + " kill $pid; wait $pid";
    const int status = std::system(command.c_str());
    (void)status;
    double instructions = 0;
    std::ifstream dump(out + ".1");
    std::string word;
    while (dump >> word) {
        if (word == "summary:") {
            dump >> instructions;
            break;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return instructions;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    if (runs < 1 || argc > 3) {
        std::fprintf(stderr, "usage: startup_bench [runs [other-quellivar]]   (runs >= 1)\n");
        return 2;
    }
    const char* const other = argc > 2 ? argv[2] : nullptr;
    char configTemplate[] = "/tmp/quellivar-startup-XXXXXX";
    if (!mkdtemp(configTemplate)) {
        std::perror("startup_bench: mkdtemp");
        return 2;
    }
    const std::string configHome = configTemplate;
    Display display;
    const Program programs[] = {{"quellivar", QUELLIVAR_EXECUTABLE, nullptr},
                                {"empty main window", BARE_WINDOW_EXECUTABLE, nullptr},
                                {"window with text", BARE_WINDOW_EXECUTABLE, "--text"},
                                {"other quellivar", other, nullptr}};
    const std::size_t kPrograms = other ? std::size(programs) : std::size(programs) - 1;
    std::vector<Sample> samples[std::size(programs)];
    for (int run = -1; run < runs; ++run) {  // run -1 warms the caches and is not counted
        for (std::size_t which = 0; which < kPrograms; ++which) {
            const std::optional<Sample> sample = startOnce(display, programs[which], configHome);
            if (!sample)
                return 1;
            if (run >= 0)
                samples[which].push_back(*sample);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(configHome, ignored);

    Summary summaries[std::size(programs)];
    for (std::size_t which = 0; which < kPrograms; ++which)
        summaries[which] = summarise(samples[which]);
    const Summary& app = summaries[0];
    std::printf("%d runs of each, alternating; ratios are quellivar's over the floor's, the median of the rounds' ratios\n",
                runs);
    std::printf("%-20s %14s %14s %14s %14s %10s %10s\n", "", "mapped median", "mapped fastest", "frame median",
                "frame fastest", "VmRSS", "VmHWM");
    for (std::size_t which = 0; which < kPrograms; ++which) {
        const Summary& s = summaries[which];
        std::printf("%-20s %11.1f ms %11.1f ms %11.1f ms %11.1f ms %6.1f MiB %6.1f MiB\n", programs[which].title,
                    s.visibleMedian, s.visibleMin, s.frameMedian, s.frameMin, s.rssMedian / kMiB, s.hwmMedian / kMiB);
    }
    for (std::size_t which = 1; which < kPrograms; ++which) {
        const Summary& s = summaries[which];
        const std::string label = std::string("ratio to ") + programs[which].title;
        std::printf("%-29s %5.2f %14.2f %14.2f %14.2f %10.2f %10.2f\n", label.c_str(),
                    pairedRatio(samples[0], samples[which], &Sample::visibleMs), app.visibleMin / s.visibleMin,
                    pairedRatio(samples[0], samples[which], &Sample::firstFrameMs), app.frameMin / s.frameMin,
                    app.rssMedian / s.rssMedian, app.hwmMedian / s.hwmMedian);
    }
    if (other)
        std::printf("%-29s %+5.1f ms %+11.1f ms %+11.1f ms %+11.1f ms %+6.2f MiB %+6.2f MiB\n",
                    "difference to other quellivar", app.visibleMedian - summaries[3].visibleMedian,
                    app.visibleMin - summaries[3].visibleMin, app.frameMedian - summaries[3].frameMedian,
                    app.frameMin - summaries[3].frameMin, (app.rssMedian - summaries[3].rssMedian) / kMiB,
                    (app.hwmMedian - summaries[3].hwmMedian) / kMiB);
    const double appInstructions = instructionsToFirstFrame(programs[0], configHome);
    const double floorInstructions = instructionsToFirstFrame(programs[2], configHome);
    if (appInstructions > 0 && floorInstructions > 0)
        std::printf("instructions from exec to the first frame: quellivar %.1f M, window with text %.1f M (%.2fx)\n",
                    appInstructions / 1e6, floorInstructions / 1e6, appInstructions / floorInstructions);
    else
        std::printf("instructions from exec to the first frame: not counted (valgrind's callgrind is not installed)\n");

    const auto phasesOf = [&samples](std::size_t which) {
        std::map<std::string, std::vector<double>> phases;
        for (const Sample& s : samples[which]) {
            for (const auto& [phase, ms] : s.phases)
                phases[phase].push_back(ms);
        }
        return phases;
    };
    // The floors trace the two phases every program has.
    for (std::size_t which = 1; which < 3; ++which) {
        auto floor = phasesOf(which);
        std::printf("%-20s main entered %5.1f ms, application ready %5.1f ms after spawn\n", programs[which].title,
                    median(floor["main entered"]), median(floor["application ready"]));
    }
    // Where the wall-clock time to the first frame went: what the main thread computed (the
    // loader's work before main included), what it waited for (the display, other threads, the
    // scheduler), and what the other threads computed beside it.
    for (std::size_t which = 0; which < kPrograms; ++which) {
        std::vector<double> mainCpu, otherCpu, waited;
        for (const Sample& s : samples[which]) {
            if (s.processCpuMs <= 0)
                continue;
            mainCpu.push_back(s.mainThreadCpuMs);
            otherCpu.push_back(s.processCpuMs - s.mainThreadCpuMs);
            waited.push_back(s.firstFrameMs - s.mainThreadCpuMs);
        }
        if (which == 1 || mainCpu.empty())
            continue;  // the empty window's figures add nothing to the text window's
        std::printf("%-20s by the first frame, median: main thread computed %5.1f ms, waited %5.1f ms; "
                    "other threads computed %5.1f ms\n",
                    programs[which].title, median(mainCpu), median(waited), median(otherCpu));
    }
    // quellivar's phases in the order they happen, in ms after it was spawned.
    auto phases = phasesOf(0);
    std::vector<std::pair<double, std::string>> timeline;
    for (const auto& [phase, values] : phases)
        timeline.emplace_back(median(values), phase);
    std::sort(timeline.begin(), timeline.end());
    std::printf("quellivar's start-up trace, median ms after it was spawned:\n");
    for (const auto& [ms, phase] : timeline)
        std::printf("  %-26s %7.1f ms (%zu of %d runs)\n", phase.c_str(), ms, phases[phase].size(), runs);
    const auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    const double frameOverText = pairedRatio(samples[0], samples[2], &Sample::firstFrameMs);
    std::printf("goals: first frame within 1.2x the window with text's: %.2fx (%s); "
                "resident size after start at most 36 MiB: %.1f MiB (%s)\n",
                frameOverText, verdict(frameOverText <= 1.2), app.rssMedian / kMiB, verdict(app.rssMedian / kMiB <= 36));
    return 0;
}
