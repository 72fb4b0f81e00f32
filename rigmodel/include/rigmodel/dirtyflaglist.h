// dirtyflaglist.h - per-handle change flags of an instrument application, read by :DFLag?
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class Dstring;
class KessConfiguration;
class KessSchemeGeneral;
class ParserClass;
class SequenceParser;

// Tells each handle of an instrument application which parts of the instrument state the
// other handles changed since it last asked. The application marks every set command of a
// handle before its handler sees it and answers :DFLag? from it; the configuration and the
// sequence parser mark everything after changes that affect the whole state.
class DirtyFlagList {
public:
  virtual ~DirtyFlagList() = default;

  // Stores the links and registers the handle that created the application.
  virtual void Init(int client, const Dstring& handle, KessConfiguration* configuration,
                    KessSchemeGeneral* scheme, ParserClass* parser,
                    SequenceParser* sequenceParser) = 0;
  virtual void Register(int client, const Dstring& handle) = 0;
  virtual void Remove(int client, const Dstring& handle) = 0;
  virtual void Mark(const Dstring& handle, int opCode, int subCode) = 0;
  virtual void MarkAll() = 0;
  // The :DFLag? answer of the handle, in item 0 of output.
  virtual ExState Query(const Dstring& handle, DataParcel& output, ConditionList& conditions) = 0;
};
