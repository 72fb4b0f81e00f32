// config_messages.h - texts the I/O configuration reports, and the conditions carrying them
#pragma once

#include "portlayer/io_types.h"

// Supplies the fixed texts with which the configuration code reports registry and interface
// problems, and declares the two functions that turn such a text into a condition. RegistryError
// takes a finished text and hands back a failure that its caller can return directly.
// TooManyInterfaces takes a format and returns nothing, so its caller picks the result itself. The
// two kinds of text are therefore not interchangeable.
class IoErrString;

namespace configtext {

inline constexpr char kConfigKeyMissing[] = "Velmora 38655 used KEY not found.";
inline constexpr char kInterfacesKeyMissing[] = "Velmora 38655 Interfaces KEY not found.";
inline constexpr char kInterfacesNotConfigured[] =
    "Velmora 38655 Interfaces are not configured. Run Config Tool!";
// Reported when a store finds no earlier count; the store goes on, so this text alone does not
// mean that it failed.
inline constexpr char kInterfacesNotConfiguredOnStore[] =
    "Velmora 38655 Interfaces: Not configured. Run Config Tool!";
inline constexpr char kInterfacesCorrupt[] =
    "Velmora 38655 Interface Configuration corrupt / not found. Re-Run the Config Tool to "
    "create a valid I/O Configuration.";
inline constexpr char kInterfacesNotWritten[] =
    "Velmora 38655 Interface Configuration not written. Run Config Tool again!";
// Used as a printf format with one int, so this text and the next must each keep a single %d.
inline constexpr char kTooManyInHardware[] =
    "There are more Interfaces configured than allowed (%d)";
inline constexpr char kTooManyInRegistry[] =
    "There are more Interfaces configured than allowed (max index: %d)";
inline constexpr char kUsingDefaults[] = "Velmora 38655 Config KEY not found - using DEFAULTS.";
inline constexpr char kRunKeyMissing[] = "Microsoft Run KEY not found.";
inline constexpr char kStarterNotWritten[] = "Velmora 38655 Starter KEY not written.";
inline constexpr char kNumUserInterfacesNotWritten[] =
    "Velmora 38655 NumUserInterfaces KEY not written.";
inline constexpr char kNoAutorunProgram[] = "Autorun was not set - no executable specified.";

}  // namespace configtext

// FW_IOL_REGISTRY_ERROR with the text; IoFailed.
IoState RegistryError(IoErrString& errors, const char* text);
// FW_MOD_IO_WEXL_ERROR with the format filled with the interface limit 256.
void TooManyInterfaces(IoErrString& errors, const char* format);
