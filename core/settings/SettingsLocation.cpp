#include "core/settings/SettingsLocation.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

#include "core/platform/ProgramDir.h"

namespace {
// Made on first use: nothing runs for it before main().
QString& TestPath() {
  static QString path;
  return path;
}
}  // namespace

QString UmisteniNastaveni(const QString& programPath, const QString& configDir,
                          const std::function<bool(const QString& dir)>& zapisovatelna) {
  const QFileInfo program(programPath);
  const QString name = program.completeBaseName() + QStringLiteral(".ini");
  QString beside = program.absolutePath() + QLatin1Char('/') + name;
  if (QFileInfo::exists(beside) || zapisovatelna(program.absolutePath())) return beside;
  return configDir + QLatin1Char('/') + name;
}

bool SlozkaZapisovatelna(const QString& dir) {
  // The kernel's own answer: it knows read-only mounts and ACLs too.
  const QByteArray path = QFile::encodeName(dir);
  return QFileInfo(dir).isDir() && ::access(path.constData(), W_OK | X_OK) == 0;
}

QString SettingsPath() {
  if (!TestPath().isEmpty()) return TestPath();
  return UmisteniNastaveni(ProgramPath(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                           SlozkaZapisovatelna);
}

void SetSettingsPathForTests(const QString& path) { TestPath() = path; }
