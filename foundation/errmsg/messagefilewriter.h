// messagefilewriter.h - lays out catalogue messages as the message file errmsg.bin
#pragma once

#include <string>
#include <vector>

struct CatalogueEntry;

// The bytes of a message file holding the given messages: the five header
// lines, a hash table with at least half its slots empty, then one record
// per message in the given order.
std::string WriteMessageFile(const std::vector<CatalogueEntry>& entries);
