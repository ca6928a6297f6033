#pragma once

// A helper program started as a child whose standard output comes back
// through a pipe: the crash tests read its progress and kill it mid-write.
#include <unistd.h>

#include <string>
#include <vector>

// Starts `program` with `args`; the read end of its output goes to *out.
// -1 when no child could be started.
inline pid_t SpustSVystupem(const char* program, const std::vector<std::string>& args, int* out) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return -1;
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipefd[1], STDOUT_FILENO);
    close(pipefd[0]);
    close(pipefd[1]);
    execv(program, argv.data());
    _exit(127);
  }
  close(pipefd[1]);
  *out = pipefd[0];
  return pid;
}
