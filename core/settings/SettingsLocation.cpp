#include "core/settings/SettingsLocation.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

#include "core/platform/ProgramDir.h"

namespace {
QString g_testPath;
}

QString UmisteniNastaveni(const QString& programPath, const QString& configDir,
                          const std::function<bool(const QString& dir)>& zapisovatelna) {
  const QFileInfo program(programPath);
  const QString name = program.completeBaseName() + QStringLiteral(".ini");
  const QString beside = program.absolutePath() + QLatin1Char('/') + name;
  if (QFileInfo::exists(beside) || zapisovatelna(program.absolutePath())) return beside;
  return configDir + QLatin1Char('/') + name;
}

bool SlozkaZapisovatelna(const QString& dir) {
  // The kernel's own answer: it knows read-only mounts and ACLs too.
  const QByteArray path = QFile::encodeName(dir);
  return QFileInfo(dir).isDir() && ::access(path.constData(), W_OK | X_OK) == 0;
}

QString SettingsPath() {
  if (!g_testPath.isEmpty()) return g_testPath;
  return UmisteniNastaveni(ProgramPath(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                           SlozkaZapisovatelna);
}

void SetSettingsPathForTests(const QString& path) { g_testPath = path; }
