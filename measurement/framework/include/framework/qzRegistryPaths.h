// qzRegistryPaths.h - the registry key words and paths of the main program (below
// HKEY_CURRENT_USER unless a caller says otherwise; the root is never part of a path)
#pragma once

namespace RegistryPaths {

inline constexpr char kSeparator[] = "\\";
inline constexpr char kSoftware[] = "Software";
inline constexpr char kMaker[] = "Velmora";
inline constexpr char kSetup[] = "Setup";
inline constexpr char kSettings[] = "Settings";
inline constexpr char kInstruments[] = "Instruments";
inline constexpr char kSupportedInstruments[] = "Supported Instruments";
inline constexpr char kRegisteredOrganization[] = "Registered Organization";
inline constexpr char kRegisteredOwner[] = "Registered Owner";
inline constexpr char kProduct[] = "Velmora 38605 Measurement";
inline constexpr char kPreferences[] = "Preferences";
inline constexpr char kRecentNewMeasurement[] = "Recent New Measurement";

inline constexpr char kMakerKey[] = "Software\\Velmora";
inline constexpr char kProductKey[] = "Software\\Velmora\\Velmora 38605 Measurement";
inline constexpr char kSetupKey[] = "Software\\Velmora\\Velmora 38605 Measurement\\Setup";
inline constexpr char kPreferencesKey[] = "Software\\Velmora\\Velmora 38605 Measurement\\Preferences";
inline constexpr char kSettingsKey[] = "Software\\Velmora\\Velmora 38605 Measurement\\Settings";
inline constexpr char kRecentNewMeasurementKey[] =
    "Software\\Velmora\\Velmora 38605 Measurement\\Recent New Measurement";
inline constexpr char kMainframePlacementKey[] =
    "Software\\Velmora\\Velmora 38605 Measurement\\Mainframe Placement";

}  // namespace RegistryPaths
