// qzVariantText.h - trace texts of automation values: a variant type's name and a value's text
#pragma once

#include "com/variant.h"

// The standard name of the type ("VT_BSTR" for 8), else "Unknown (<type>)". The text stays
// valid until the next call; not reentrant.
const char* VarTypeName(VARTYPE type);
// The value as text ("2.50" for a double 2.5, "TRUE", "80004005" for an error code). The text
// stays valid until the next call; a type without a rule leaves the former text.
const char* VariantValueText(const VARIANT& value);
