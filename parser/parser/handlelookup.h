// handlelookup.h - the rules by which a name finds a handle node below the root
#pragma once

class Dstring;
class ParseTree;

// Handle names may differ only in letter case ("_FBCA", "_FBCa"), which the keyword match
// cannot tell apart: it sees every word upper-cased. Such handles are distinct; each is known
// by its display form, which keeps the name's case.

// For a header's first word: of the root's handles whose name is the word's in any case, the
// one written exactly as typed wins; else the first one client may use (its own or a shared
// one). Null when no handle has that name, so that the keyword match decides.
ParseTree* FindNamedHandle(ParseTree* root, const char* typed, int client);

// For registering and removing: the handle of exactly that name, else what the keyword match
// finds for it unless that is a handle whose name differs from it only in case.
ParseTree* FindRegisteredHandle(ParseTree* root, const Dstring& handle);
