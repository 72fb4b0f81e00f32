// lumiprocess.h - whether the hosting program is the serial tester firmware
#pragma once

#include <cstddef>

// 1 when the program that hosts the library is the serial tester firmware ("s275xfw"), else 0.
// The process command line is read once and the answer kept for the life of the process; a
// command line naming the firmware server ("rigdaemon") answers 0 whatever else it holds.
int IsLumiFirmwareProcess();

// The rule applied to a command line (its arguments separated by NUL bytes or blanks).
int IsLumiFirmwareCommandLine(const char* commandLine, std::size_t length);

// Tests: 0 or 1 forces that answer; any other value returns to the process command line.
void ForceLumiFirmwareProcess(int answer);
