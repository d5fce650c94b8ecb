// What the window-manager tests start besides themselves: programs that die with the test, and
// helpers that speak with it line by line on their input and output.
#pragma once

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace harness {

// Starts a program that dies with this process; its pid, or -1. `keep` stay open in it, `in` and
// `out` (when not -1) become its input and output.
inline pid_t spawn(std::vector<std::string> args, std::vector<int> keep = {}, int in = -1, int out = -1) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (in >= 0) ::dup2(in, STDIN_FILENO);
    if (out >= 0) ::dup2(out, STDOUT_FILENO);
    for (int fd = 3; fd < 1024; ++fd)
        if (std::find(keep.begin(), keep.end(), fd) == keep.end()) ::close(fd);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::_Exit(127);
}

// Reads what `fd` gives within `ms` milliseconds into `buffer`, up to a new line: the line without
// it, or empty when none came in time.
inline std::string readLine(int fd, std::string& buffer, int ms) {
    pollfd p{fd, POLLIN, 0};
    while (buffer.find('\n') == std::string::npos && ::poll(&p, 1, ms) > 0) {
        char bytes[256];
        const ssize_t n = ::read(fd, bytes, sizeof bytes);
        if (n <= 0) break;
        buffer.append(bytes, static_cast<std::size_t>(n));
    }
    const std::size_t end = buffer.find('\n');
    if (end == std::string::npos) return {};
    std::string line = buffer.substr(0, end);
    buffer.erase(0, end + 1);
    return line;
}

// A helper program that takes orders on its input and tells on its output, one line each.
struct Helper {
    pid_t pid = -1;
    int orders = -1, tells = -1;
    std::string buffer;

    static Helper start(const std::string& program) {
        Helper h;
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return h;
        h.pid = spawn({program}, {}, in[0], out[1]);
        ::close(in[0]);
        ::close(out[1]);
        h.orders = in[1];
        h.tells = out[0];
        return h;
    }
    void order(const std::string& line) const {
        const std::string l = line + "\n";
        [[maybe_unused]] const ssize_t n = ::write(orders, l.data(), l.size());
    }
    std::string next(int ms) { return readLine(tells, buffer, ms); }
    // Waits, at most `ms` milliseconds, for a line that starts with `start`; the lines before it are
    // added to `before`.
    bool waitFor(const std::string& start, int ms, std::vector<std::string>* before = nullptr) {
        for (std::string l; !(l = next(ms)).empty();) {
            if (l.rfind(start, 0) == 0) return true;
            if (before) before->push_back(l);
        }
        return false;
    }
    // Kills it (a crash, as the program it serves sees it) and reaps it; once.
    void kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(orders);
        ::close(tells);
        pid = -1;
    }
};

// The session manager that main() started (--session-manager): programs started by the tests find it
// in SESSION_MANAGER, and the test process itself registered with it.
Helper& sessionManager();

// Whether the tests run under their own bare window manager (--bare-window-manager), not openbox.
bool bareWindowManager();

} // namespace harness
