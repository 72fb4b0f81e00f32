// lanstatus.h - lanlink's results as the library's statuses, and reasons bit by bit
#pragma once

struct L488Handle;

namespace lanbridge {

// 0, 5, 9 as they are; 8 gives 10 for an interface session and 20 for a device session; 15
// after putting the bus into standby; every other value 17.
int MapStatus(L488Handle* handle, int status, bool interfaceSession);
// The bytes of a read or write that did not move: as MapStatus, but lanlink's 8 gives 10 for every
// session (a device session's 20 is for its addressing only).
int MapTransferStatus(L488Handle* handle, int status);
// lanlink's reason bits (1 END, 2 count, 4 termination) as the library's (4, 1, 2).
int MapReason(int reason);
// A session's secondary address as lanlink takes it (none: 255).
int LanSecondary(int secondary);

}  // namespace lanbridge
