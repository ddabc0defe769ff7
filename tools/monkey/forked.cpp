/*
 * Runs work in a child process and turns the way that it ended into a failure text or none.
 */
#include "tools/monkey/forked.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <system_error>

namespace shelfwise {

pid_t Fork(const std::function<void()>& work) {
  std::fflush(nullptr);  // Or both processes would print what is waiting.
  const pid_t id = fork();
  if (id < 0) throw std::system_error(errno, std::generic_category(), "cannot fork");
  if (id > 0) return id;

  // The child dies with its parent, so a stopped run leaves no strays.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    work();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    // Skips the exit handlers, unlike the way out below.
    std::_Exit(EXIT_FAILURE);
  }
  std::exit(EXIT_SUCCESS);  // The leak check runs on the way out.
}

ForkEnd AwaitFork(pid_t id) {
  int status = 0;
  ForkEnd end{waitpid(id, &status, 0)};
  if (end.id < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for a fork");
  // Asked first, because an exit status means something only when no signal ended the child.
  if (WIFSIGNALED(status)) {
    end.failure = WTERMSIG(status) == SIGALRM ? "it hung" : strsignal(WTERMSIG(status));
  } else if (WEXITSTATUS(status) != EXIT_SUCCESS) {
    end.failure = fmt::format("exit status {}", WEXITSTATUS(status));
  }
  return end;
}

}  // namespace shelfwise
