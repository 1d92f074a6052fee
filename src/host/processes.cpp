// Child processes: the game's own program run again with other options (the persona survey
// plays one game per process), several at once, without a shell.
#include "host/host.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

extern char** environ;

std::string ExecutablePath() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return "";
    if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(length));
    buffer.resize(buffer.size() * 2);
  }
}

int ProcessorCount() {
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n < 1 ? 1 : static_cast<int>(n);
}

std::vector<int> RunProcesses(const std::vector<std::vector<std::string>>& commands, int atOnce,
                              const std::function<void(size_t done)>& progress) {
  std::vector<int> statuses(commands.size(), -1);
  std::map<pid_t, size_t> running;
  size_t next = 0, done = 0;
  if (atOnce < 1) atOnce = 1;
  while (next < commands.size() || !running.empty()) {
    while (next < commands.size() && static_cast<int>(running.size()) < atOnce) {
      const std::vector<std::string>& command = commands[next];
      std::vector<char*> argv;
      for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      pid_t pid = 0;
      if (!command.empty() && posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0) {
        running[pid] = next;
      } else {
        ++done;  // it could not start: its status stays -1
        if (progress) progress(done);
      }
      ++next;
    }
    if (running.empty()) continue;
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0) {
      if (errno == EINTR) continue;
      break;  // no children left to wait for
    }
    const auto it = running.find(pid);
    if (it == running.end()) continue;  // not one of ours
    statuses[it->second] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    running.erase(it);
    ++done;
    if (progress) progress(done);
  }
  return statuses;
}
