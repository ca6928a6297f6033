#include "core/settings/SettingsLocation.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "core/platform/ProgramDir.h"

namespace {
// Made on first use: nothing runs for it before main().
QString& TestPath() {
  static QString path;
  return path;
}

bool Novejsi(const QString& a, const QString& b) { return QFileInfo(a).lastModified() > QFileInfo(b).lastModified(); }

// A group of the user's own (named like the user, with no one else in it
// by the system's convention) may write the folder; any other may not.
bool SkupinaUzivatele(gid_t gid) {
  if (gid != ::getegid()) return false;
  const passwd* user = ::getpwuid(::geteuid());
  const group* grp = ::getgrgid(gid);
  return user && grp && std::strcmp(user->pw_name, grp->gr_name) == 0;
}
}  // namespace

MistoNastaveni UmisteniNastaveni(const QString& programPath, const QString& configDir,
                                 const std::function<bool(const QString& path)>& zapisovatelne) {
  const QFileInfo program(programPath);
  const QString folder = program.absolutePath();
  const QString name = program.completeBaseName() + QStringLiteral(".ini");
  const QString beside = folder + QLatin1Char('/') + name;
  const QString inConfig = configDir + QLatin1Char('/') + name;
  const bool installed = QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(InstalledMarker));
  const bool besideExists = QFileInfo::exists(beside);
  if (!installed && zapisovatelne(folder) && (!besideExists || zapisovatelne(beside))) return {beside, beside};
  const bool besideWins = besideExists && (!QFileInfo::exists(inConfig) || Novejsi(beside, inConfig));
  return {besideWins ? beside : inConfig, inConfig};
}

bool SlozkaZapisovatelna(const QString& dir) {
  // The kernel's own answer: it knows read-only mounts and ACLs too.
  const QByteArray path = QFile::encodeName(dir);
  return QFileInfo(dir).isDir() && ::access(path.constData(), W_OK | X_OK) == 0;
}

bool MistoZapisovatelne(const QString& path) {
  if (QFileInfo(path).isDir()) return SlozkaZapisovatelna(path);
  return QFileInfo(path).isFile() && ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

std::optional<QString> NeduveryhodnaSlozka(const QString& dir) {
  QString existing = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
  struct stat st {};
  while (::stat(QFile::encodeName(existing).constData(), &st) != 0) {
    const QString parent = QFileInfo(existing).absolutePath();
    if (parent == existing) return std::nullopt;  // nothing exists: saving fails and says so
    existing = parent;
  }
  // The superuser can do anything anyway; its folders are trusted.
  if (st.st_uid != ::geteuid() && st.st_uid != 0)
    return QStringLiteral("složka %1 patří jinému uživateli").arg(existing);
  if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !SkupinaUzivatele(st.st_gid)))
    return QStringLiteral("do složky %1 smějí zapisovat i jiní uživatelé").arg(existing);
  return std::nullopt;
}

MistoNastaveni SettingsPlace() {
  if (!TestPath().isEmpty()) return {TestPath(), TestPath()};
  return UmisteniNastaveni(ProgramPath(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                           MistoZapisovatelne);
}

QString SettingsPath() { return SettingsPlace().zapis; }

void SetSettingsPathForTests(const QString& path) { TestPath() = path; }
