// dtestate.h - the transfer engine's repository and state, shared by its source files
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "containers/rwordered.h"

struct DteState {
  Dstring cmds;           // pending raw commands, joined by ";"
  int inTransaction = 0;  // writes are collected, not sent
};

class VyrParamDs;

RWOrdered& DteRepository();
DteState& TheDteState();
// The sources as they stand now, for walks whose notifications may free some of them.
std::vector<VyrParamDs*> RepositorySources();
