// profiletext.h - a text the main window keeps in the server's system profile
#pragma once

class ConditionList;
class Dstring;

// The key's text, or fallback when the key is missing or cannot be read; the result of the
// existence check or the read.
int ReadProfileText(const char* key, const char* fallback, Dstring& value, ConditionList& conditions);
