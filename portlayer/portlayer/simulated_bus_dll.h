// simulated_bus_dll.h - the transport that talks to the simulated module bus
#pragma once

class accDLL;

// A new transport on the process's simulated module bus (modulebus::Bus::Shared()); it is
// always ready (load state 3).
accDLL* MakeSimulatedBusTransport();
