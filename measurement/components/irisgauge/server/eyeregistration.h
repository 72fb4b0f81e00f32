// eyeregistration.h - what registering the eye-opening library adds to its classes' entries:
// the type library and the control's place in the measurement component category
#pragma once
#include <string>

#include "com/comtypes.h"

namespace eyeregistration {

// The type library under the library's path, the category "Tav Measurement Components" and the
// control in it; the first failure is returned. COM is initialised on a thread without it.
HRESULT Register(const std::string& libraryPath);
// The type library and the control's category entry go; the category stays. Always S_OK.
HRESULT Unregister();

}  // namespace eyeregistration
