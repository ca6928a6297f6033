#pragma once

// Peak memory of one piece of work, measured in a child process: shared by
// the reader tests and the own-file benchmark. Linux only (/proc).
#include <malloc.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

// A figure of /proc/self/status in kB, -1 when it is not there.
inline long StavProcesu(const char* klic) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char radek[256];
  long kb = -1;
  const std::size_t n = std::strlen(klic);
  while (std::fgets(radek, sizeof radek, f))
    if (std::strncmp(radek, klic, n) == 0 && radek[n] == ':') kb = std::atol(radek + n + 1);
  std::fclose(f);
  return kb;
}

// How far the resident memory rises while `f` runs, in bytes, measured in a
// child process that starts with its free heap given back and its
// high-water mark reset. -1 when `f` returned false; nothing when the
// system does not let the mark be reset.
template <class F>
std::optional<long> SpickaPametiPri(F f) {
  int roura[2];
  if (pipe(roura) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    close(roura[0]);
    malloc_trim(0);
    long vysledek = -2;
    if (FILE* c = std::fopen("/proc/self/clear_refs", "w")) {
      const bool zapsano = std::fputs("5", c) >= 0;
      if (std::fclose(c) == 0 && zapsano) {
        const long pred = StavProcesu("VmRSS");
        vysledek = f() ? (StavProcesu("VmHWM") - pred) * 1024 : -1;
      }
    }
    [[maybe_unused]] const ssize_t w = write(roura[1], &vysledek, sizeof vysledek);
    _exit(0);
  }
  close(roura[1]);
  long vysledek = -2;
  if (read(roura[0], &vysledek, sizeof vysledek) != sizeof vysledek) vysledek = -1;
  close(roura[0]);
  waitpid(pid, nullptr, 0);
  if (vysledek == -2) return std::nullopt;
  return vysledek;
}
