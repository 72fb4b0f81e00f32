// commandcodes.h - the op codes of the configuration's and the connectors' commands
#pragma once

// [:CGRoup<n>]:MODule<n>:CONNector<n>...: one firmware property of one connector.
inline constexpr int kConnectorCommands = 25;
// The configuration: listings, information texts, system settings.
inline constexpr int kConfigurationCommands = 28;
