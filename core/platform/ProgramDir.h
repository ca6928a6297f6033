#pragma once
#include <QString>

// The full path of the running program file, found from the process itself.
QString ProgramPath();
// Its folder with a trailing separator: the lesson files, the help and the
// settings file lie there. Tests may point it elsewhere.
QString ProgramDir();
void SetProgramDirForTests(const QString& dir);
