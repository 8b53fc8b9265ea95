#include "tests/cli/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

extern char** environ;

namespace rumbalis::testing {
namespace {

struct Pipe {
  int Read = -1;
  int Write = -1;
  Pipe() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    Read = fds[0];
    Write = fds[1];
  }
};

void Close(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input) {
  ProgramSetup setup;
  setup.Input = input;
  return RunProgram(program, arguments, setup);
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const ProgramSetup& setup) {
  const std::string& input = setup.Input;
  Pipe in, out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.Read, 0);
  if (setup.OutputPath.empty()) {
    posix_spawn_file_actions_adddup2(&actions, out.Write, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, setup.OutputPath.c_str(), O_WRONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, err.Write, 2);
  for (int fd : {in.Read, in.Write, out.Read, out.Write, err.Read, err.Write}) {
    posix_spawn_file_actions_addclose(&actions, fd);
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // This process ignores SIGPIPE (a program may exit before reading all its input); the
  // program itself starts with the default disposition, as from a shell, unless the setup
  // asks for it to inherit the ignored one.
  std::signal(SIGPIPE, SIG_IGN);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  if (!setup.SigpipeIgnored) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t pid;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(in.Read);
  close(out.Write);
  close(err.Write);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);

  // Feed the input and drain both outputs together, so that no pipe fills up and blocks. The
  // input pipe does not block: a write takes what fits and the loop goes back to the outputs,
  // for a program may write megabytes before it reads on.
  ProgramResult result;
  int in_fd = in.Write;
  if (input.empty()) {
    close(in_fd);
    in_fd = -1;
  } else {
    fcntl(in_fd, F_SETFL, fcntl(in_fd, F_GETFL) | O_NONBLOCK);
  }
  std::array<pollfd, 3> fds{pollfd{out.Read, POLLIN, 0}, pollfd{err.Read, POLLIN, 0},
                            pollfd{in_fd, POLLOUT, 0}};
  std::string* sinks[2] = {&result.Out, &result.Err};
  std::size_t fed = 0;
  char buffer[65536];
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) sinks[i]->append(buffer, static_cast<std::size_t>(n));
      if (n <= 0 || (i == 0 && result.Out.size() >= setup.OutputLimit)) Close(fds[i].fd);
    }
    if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(fds[2].fd, input.data() + fed, input.size() - fed);
      if (n > 0) fed += static_cast<std::size_t>(n);
      // EAGAIN: the pipe is full again, the outputs come first. EPIPE: the program reads no more.
      const bool refused = n < 0 && errno != EAGAIN && errno != EINTR;
      if (refused || fed == input.size()) Close(fds[2].fd);
    }
  }
  Close(fds[2].fd);  // a program that closed its outputs gets no more input

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace rumbalis::testing
