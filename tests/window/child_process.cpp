/*
 * Forks and runs a program with its output going to files in a temporary folder, and polls for its
 * end. Once a status has been collected it is kept, and the process id is not signalled or waited
 * for again, since the system may give it to another process.
 */
#include "tests/window/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace shelfwise {
namespace {

constexpr std::chrono::milliseconds kPollInterval{20};
constexpr int kNotFound = 127;
// Death by SIGTERM, signal 15, thus reads as 143.
constexpr int kSignalled = 128;

void Redirect(int stream, const std::filesystem::path& file) {
  dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), stream);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is asked before the clock, so it gets at least one try.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

// The folder is declared before the id, so it exists before the fork and both processes know its
// path.
ChildProcess::ChildProcess(std::vector<std::string> command) : id(fork()) {
  if (id < 0) throw std::runtime_error("Cannot start " + command.front());
  if (id > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGTERM);  // A test that crashes leaves nothing running.
  Redirect(STDOUT_FILENO, folder.Path() / "out");
  Redirect(STDERR_FILENO, folder.Path() / "err");
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments.front(), arguments.data());
  // Reached only when execvp fails; _exit skips the exit handlers and buffers copied from the
  // parent.
  _exit(kNotFound);
}

ChildProcess::~ChildProcess() {
  if (Terminate()) return;
  kill(id, SIGKILL);
  waitpid(id, nullptr, 0);
}

std::optional<int> ChildProcess::Wait() {
  int raw = 0;
  // WNOHANG gives 0 while the child runs, so a timeout leaves the status empty and a later call
  // can try again.
  if (!status && Eventually([&] { return waitpid(id, &raw, WNOHANG) == id; })) {
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : kSignalled + WTERMSIG(raw);
  }
  return status;
}

std::optional<int> ChildProcess::Terminate() {
  if (!status) kill(id, SIGTERM);
  return Wait();
}

}  // namespace shelfwise
