#include "core/platform/ProgramDir.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {
QString g_override;
}

QString ProgramPath() {
  std::error_code ec;
  const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return QString::fromStdString(p.string());
  return QCoreApplication::applicationFilePath();
}

QString ProgramDir() {
  QString dir = g_override.isEmpty() ? QFileInfo(ProgramPath()).absolutePath() : g_override;
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

void SetProgramDirForTests(const QString& dir) { g_override = dir; }
