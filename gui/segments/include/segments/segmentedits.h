// segmentedits.h - the choices the bulk edits, the search and the serialization take
#pragma once

enum VectorTrace : int { VT_VECTORS = 0, VT_TRACES = 1 };       // "VECT", "TRAC"
enum InsertMode : int { INSERT_BEFORE = 0, INSERT_AFTER = 1 };  // "BEF", "AFT"
enum MirrorMode : int { MIRROR_VECTORS = 0, MIRROR_TRACES = 1 };
enum Direction : int { DIRECTION_NORMAL = 0, DIRECTION_REVERSE = 1 };  // "NORM", "RVS"
enum FindDirection : int { FIND_PREVIOUS = 0, FIND_NEXT = 1, FIND_FIRST = 2 };

// The word of the commands for vectors or traces.
inline const char* VectorTraceWord(VectorTrace what) { return what == VT_VECTORS ? "VECT" : "TRAC"; }
