// Other programs started by end-to-end tests: with a changed environment, never
// waited on without a deadline, and killed when the test lets go of them, so a
// program that hangs fails its test instead of stalling ctest.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace wf::test {

// This process's environment with `changes`: "NAME=value" sets, a bare "NAME" removes.
inline std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    for (const std::string& change : changes) {
        std::string name = change.substr(0, change.find('='));
        std::erase_if(environment, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
        if (change.find('=') != std::string::npos) environment.push_back(change);
    }
    return environment;
}

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Kill(); }

    // Starts argv[0] (looked up on PATH) with the environment changes. Standard output and error
    // go to `outputFd` (-1: /dev/null); `passFd`, when given, is open in the child as descriptor 3.
    bool Start(const std::vector<std::string>& args, const std::vector<std::string>& env, int outputFd = -1,
               int passFd = -1) {
        std::vector<std::string> argvText = args, envText = Environment(env);
        std::vector<char*> argv, envp;
        for (auto& a : argvText) argv.push_back(a.data());
        for (auto& e : envText) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (outputFd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
            posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        }
        if (passFd >= 0) posix_spawn_file_actions_adddup2(&actions, passFd, 3);
        int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) pid_ = -1;
        return spawned == 0;
    }

    bool Running() const { return pid_ > 0; }
    void Signal(int signal) const {
        if (pid_ > 0) kill(pid_, signal);
    }

    // The exit code; -1 when it was ended by a signal, or has not ended within `seconds` (still running).
    int Wait(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (pid_ > 0) {
            int status = 0;
            pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_ || done < 0) {
                pid_ = -1;
                return done == -1 || !WIFEXITED(status) ? -1 : WEXITSTATUS(status);
            }
            if (std::chrono::steady_clock::now() >= deadline) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

struct Outcome {
    int code = -1;       // -1: it could not start, or was killed after the time ran out
    std::string output;  // standard output, and standard error when asked for
};

// Runs a program to its end; killed after `seconds`.
inline Outcome Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                   double seconds = 20, bool withErrors = true) {
    Outcome run;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;
    ChildProcess child;
    bool started = false;
    if (withErrors) {
        started = child.Start(args, env, pipeFds[1]);
    } else {
        // Only standard output into the pipe: the child's errors go nowhere.
        std::vector<std::string> shell{"/bin/sh", "-c", "exec \"$@\" 2>/dev/null", "sh"};
        shell.insert(shell.end(), args.begin(), args.end());
        started = child.Start(shell, env, pipeFds[1]);
    }
    close(pipeFds[1]);
    if (!started) {
        close(pipeFds[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool timedOut = false;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{pipeFds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) == 0) {
            timedOut = true;
            break;
        }
        char buffer[65536];
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    if (timedOut) {
        child.Kill();
        return run;
    }
    run.code = child.Wait(std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count() + 1);
    return run;
}

}  // namespace wf::test
