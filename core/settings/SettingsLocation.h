#pragma once
#include <QString>

#include <functional>
#include <optional>

// Where the settings file lives: the file read at start and the file saved
// to, named like the program with ".ini".
struct MistoNastaveni {
  QString cteni;
  QString zapis;
};

// A build folder or a portable copy keeps the file beside the program,
// while that folder (and the file, once there) can be written. An installed
// copy (one with InstalledMarker beside it, in any prefix) and a copy whose
// file or folder cannot be written save to the user's configuration folder,
// which is created when the file is first saved; until then the file
// beside the program is read when it is the newer of the two, so that a
// read-only file or one from before installing is not lost.
// `zapisovatelne` tells whether a folder or a file can be written.
MistoNastaveni UmisteniNastaveni(const QString& programPath, const QString& configDir,
                                 const std::function<bool(const QString& path)>& zapisovatelne);

// The file an installation puts beside the program to say it is installed.
inline constexpr const char* InstalledMarker = "installed-layout";

// Whether the user may create files in the folder.
bool SlozkaZapisovatelna(const QString& dir);
// Whether the user may write the folder (create files in it) or the file.
bool MistoZapisovatelne(const QString& path);

// Why the settings may not be saved into the folder (Czech), or nothing.
// A folder another user (not the superuser) owns or that others may write
// could hold planted links and
// files; one that does not exist yet is judged by the folder it will be
// made in.
std::optional<QString> NeduveryhodnaSlozka(const QString& dir);

// The settings file of the running program. Tests put a file of their own
// in place (an empty path restores the rule).
MistoNastaveni SettingsPlace();
QString SettingsPath();  // the file saved to
void SetSettingsPathForTests(const QString& path);
