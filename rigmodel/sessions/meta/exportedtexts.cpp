// exportedtexts.cpp - the handle, application and server names the model library exports
#include "rigmodel/vyrinstrument.h"

const char* const VyrMetaHandle = "VYR";
const char* const VyrMetaAppl = "VYR_META_INSTRUMENT";
const char* const VyrMetaSyst = "VYR_META_SYSTEM";
const char* const LocalServerName = "VYR_LOCAL_SERVER";
const char* const LocalServerIP = "";
const char* const LumiMetaHandle = "_S275XA";
const char* const LumiMetaAppl = "S275XA";
const char* const LumiMetaSyst = "S275XA";
