// exportedtexts.cpp - the constant texts through which clients address the firmware server
#include "riglink/vyrinstrument.h"

namespace riglink {

const char VyrMetaHandle[] = "VYR";
const char VyrMetaAppl[] = "VYR_META_INSTRUMENT";
const char VyrMetaSyst[] = "VYR_META_SYSTEM";
const char LocalServerName[] = "";
const char LocalServerIP[] = "127.0.0.1";

}  // namespace riglink
