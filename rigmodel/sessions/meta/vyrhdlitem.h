// vyrhdlitem.h - one entry of the meta application's handle table
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"
#include "sessions/meta/owncopy.h"

class ParserApplication;

// Binds a handle name to its application and to the system it works on. The texts are own
// copies: any client's thread reads the table. The application is not owned by the entry.
class VyrHdlItem : public RWCollectable {
public:
  VyrHdlItem(const Dstring& handleName, const Dstring& kind, const Dstring& system,
             ParserApplication* app)
      : handle(OwnCopy(handleName)),
        applicationName(OwnCopy(kind)),
        systemName(OwnCopy(system)),
        application(app) {}

  const Dstring handle;
  const Dstring applicationName;  // "KESS", "S275XA", or "VYR_META_INSTRUMENT"
  const Dstring systemName;
  ParserApplication* const application;
};
