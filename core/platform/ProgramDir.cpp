/*
 * Gives the running program's file path, read from the /proc/self/exe link with Qt's application
 * path as fallback, and its folder with a trailing slash; a folder set through
 * SetProgramDirForTests replaces it while not empty.
 */
#include "core/platform/ProgramDir.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {
// Made on first use: nothing runs for it before main().
QString& Override() {
  static QString dir;
  return dir;
}
}  // namespace

QString ProgramPath() {
  std::error_code ec;
  const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return QString::fromStdString(p.string());
  return QCoreApplication::applicationFilePath();
}

QString ProgramDir() {
  QString dir = Override().isEmpty() ? QFileInfo(ProgramPath()).absolutePath() : Override();
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

void SetProgramDirForTests(const QString& dir) { Override() = dir; }
