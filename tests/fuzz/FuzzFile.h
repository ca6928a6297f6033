#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The readers take files by name, so every input is written to a file in a
// private folder that lives as long as the fuzzing process. It lies in memory
// where the system offers that: the settings writer syncs every save to disk.
inline const QString& FuzzDir() {
  static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                               ? QStringLiteral("/dev/shm/tastovka-fuzz-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/tastovka-fuzz-XXXXXX"));
  if (!dir.isValid()) {
    std::fprintf(stderr, "cannot create a temporary folder\n");
    std::abort();
  }
  static const QString path = dir.path() + QLatin1Char('/');
  return path;
}

inline QString WriteFuzzFile(const QString& name, const uint8_t* data, std::size_t size) {
  const QString path = FuzzDir() + name;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::abort();
  }
  return path;
}

// A broken invariant is a crash for the fuzzer: it keeps the input.
#define FUZZ_CHECK(cond)                                                            \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)
