#pragma once
#include <QString>

// Why a file operation failed, in Czech, from the system's error number.
// The C library's own texts follow LANG and come in English when it is
// unset, so the common reasons are written here.
//
// The reason is a short phrase starting with a small letter and without a
// full stop, to be put into a sentence: "Soubor nelze uložit: %1."
// An error number without a text of its own gives a general reason with
// the number, so that it can still be looked up.
QString PopisChyby(int errnum);
