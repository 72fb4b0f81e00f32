// loopgridhost.h - what the loop grid asks of the window that holds it: the signature under
// which it keeps its display settings in the setting profile
#pragma once

class Dstring;

class LoopGridHost {
public:
  virtual ~LoopGridHost() = default;
  virtual void NfyGetWinSignature(Dstring& signature) = 0;
};
