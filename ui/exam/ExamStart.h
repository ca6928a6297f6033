#pragma once
#include <QStringList>

#include <optional>

// A wrong copy test on the command line: the reason goes to standard error
// and to the problem window, and the program is to end with code 2 before
// it reads or writes anything. Nothing when the arguments are right (or
// ask for no test).
std::optional<int> OdmitniChybnyOpis(const QStringList& argumenty);
