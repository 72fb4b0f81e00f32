// commitem.h - a command compiled once against the command tree of a system's application
#pragma once

// The op code, sub code and flags that a system's command tree binds to one command text, so
// that the command can run again as a direct Set or Query of the application without parsing.
// All zero until Measurement::CompileSystemCommand fills it.
struct CommItem {
  int opCode = 0;
  int subCode = 0;
  int flags = 0;
};
