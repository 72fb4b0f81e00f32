// processsweep.h - taking back what processes that ended without closing left in the region
#pragma once

namespace lanlink {

// Unlinks the sessions of ended clients, removes the devices of ended servers (a device that
// live sessions still use is kept, closed, until they close) and frees the ended processes'
// blocks that nothing listed refers to any more. Runs with the driver table mutex held; the
// number of blocks freed.
int SweepEndedProcesses();

// For an allocation that found no room: sweeps when the driver table mutex can be had at once
// (or is held by this thread already); the number of blocks freed.
int SweepForRoom();

}  // namespace lanlink
