// frontendname.h - the front-end name of a connector's detailed information, without quotes
#pragma once

#include "basetypes/dstring.h"

class DataParcel;

// Item 0 of the parsed "CINF? DET" answer with any enclosing double quotes taken off; empty when
// the connector has no front end or the item is no text.
Dstring FrontendName(const DataParcel& items);
