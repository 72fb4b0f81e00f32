// descriptionfiles.h - reading and checking the system and instrument description files
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DescriptionPool;
class Dstring;
class ModuleIo;

// Empties the pool, parses the systems file and the instruments file into it and checks what
// they describe: every instrument and system named once, every instrument record consistent,
// every system's components described and apart on the bus. The pool keeps `moduleIo` for
// the identity checks of the modules. 0, or 2 with conditions; after a syntax error the pool
// holds what was read before it. In the serial tester's firmware process two missing files
// make the description from the detected hardware instead.
//   ExState r = ReadDescriptionFiles(pool, "/etc/vyr/vyrsys.txt", "/etc/vyr/vyrits.txt", &io,
//                                    conditions);
ExState ReadDescriptionFiles(DescriptionPool& pool, const Dstring& systemsPath,
                             const Dstring& instrumentsPath, ModuleIo* moduleIo,
                             ConditionList& conditions);

// The check of one system of the pool (the first of that name): no component named twice,
// every component a described instrument, no two components on one logical address (other
// than 0) of one frame. 0 when the pool has no such system, else 0 or 2.
ExState CheckSystem(const DescriptionPool& pool, const Dstring& systemName,
                    ConditionList& conditions);
