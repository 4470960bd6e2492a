#ifndef RUNINCHILD_H
#define RUNINCHILD_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// How the child ends once fn returns: through exit(), so that the static destructors run and
// print what they print (the memory tracker's report), or at once, so that they do not.
enum class ChildEnd { ThroughExit, AtOnce };

// Runs fn in a child process with its standard output captured and returns what it printed. A
// child still running after limitSeconds (0: no limit) is stopped, so a call that blocks shows as
// a failure rather than a test that never ends. finished, when given, tells whether the child
// came to its end with status 0; fn may end the child itself with another status.
template <typename Fn>
std::string RunInChild(Fn fn, ChildEnd end = ChildEnd::ThroughExit, unsigned limitSeconds = 0,
                       bool* finished = nullptr) {
    if (finished) *finished = false;
    int fds[2];
    if (pipe(fds) != 0) return "";
    // Whatever the parent still buffers must not come out of the child too.
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return "";
    }
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], 1);
        if (limitSeconds > 0) alarm(limitSeconds);
        fn();
        std::fflush(stdout);
        if (end == ChildEnd::ThroughExit) std::exit(0);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (finished) *finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

#endif
