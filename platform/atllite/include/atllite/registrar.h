// registrar.h - registrar scripts: the registry keys and values a server library writes when it
// registers and removes when it unregisters, as nested text
#pragma once

#include <map>
#include <string>

#include "com/comtypes.h"

// A script names root keys (HKCR, HKLM, HKCU or their long names), each holding keys in braces.
// A key is a name (bare or in single quotes, '' for a quote), optionally "= s 'text'" or
// "= d number" for its own value, optionally a braced body of subkeys and "val name = ..."
// values. A key marked NoRemove stays at unregistering (its subkeys are still handled),
// ForceRemove is deleted with everything below it before registering and at unregistering,
// Delete is deleted at registering. %NAME% stands for the replacement named NAME ("%%" for %).
// A word in braces without white space ("{54DE…}") is a name; a body's brace stands apart.
//
//   HKCR { NoRemove CLSID { ForceRemove {…} = s 'Counter' {
//     InprocServer32 = s '%MODULE%' { val ThreadingModel = s 'Apartment' } } } }
//
// At unregistering a key not marked NoRemove goes when no subkey is left below it.
// DISP_E_EXCEPTION for a script that does not parse (nothing written), SELFREG_E_CLASS when
// the registry refuses.
HRESULT RegistrarRegister(const std::string& script, const std::map<std::string, std::string>& replacements);
HRESULT RegistrarUnregister(const std::string& script, const std::map<std::string, std::string>& replacements);
