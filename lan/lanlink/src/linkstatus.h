// linkstatus.h - the transport's status codes
#pragma once

namespace lanlink {

enum LinkStatus : int {
  kLinkOk = 0,
  kLinkClosed = 3,
  kLinkRange = 5,
  kLinkNothingRegistered = 6,
  kLinkWrongState = 8,
  kLinkNoResources = 9,
  kLinkTimeout = 15,
  kLinkSystem = 17,
  kLinkBadName = 21,
  kLinkExists = 29,
  kLinkUnsupported = 30,
};

}  // namespace lanlink
