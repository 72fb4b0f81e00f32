// portcommand.h - command texts and answer reading shared by the port and terminal sources
#pragma once

#include "basetypes/dstring.h"

class ConditionList;
class DataParcel;

// Sends a query and parses its answer as a response into items (emptied first).
int QueryItems(const Dstring& command, DataParcel& items, ConditionList& conditions);
// Sends a query and gives its first item as text; the text stays as it was for an empty answer.
int QueryFirstText(const Dstring& command, Dstring& text, ConditionList& conditions);
