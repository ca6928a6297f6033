#pragma once
#include <QString>

#include <functional>

// Where the settings file lives. Beside the program, named like it with
// ".ini", whenever that folder can be written or the file is already there
// (a build folder, a portable copy); otherwise, for a program installed
// where the user cannot write, the same name in the user's configuration
// folder, which is created when the file is first saved.
QString UmisteniNastaveni(const QString& programPath, const QString& configDir,
                          const std::function<bool(const QString& dir)>& zapisovatelna);

// Whether the user may create files in the folder.
bool SlozkaZapisovatelna(const QString& dir);

// The settings file of the running program. Tests put a file of their own
// in place (an empty path restores the rule).
QString SettingsPath();
void SetSettingsPathForTests(const QString& path);
