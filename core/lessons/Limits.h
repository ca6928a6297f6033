#pragma once

// The longest text line kept by the lesson readers; the carriage never
// passes the line end of such a line.
constexpr int MaxZnakuRadku = 69;
// The number of built-in lessons.
constexpr int PocetLekci = 44;
