// gatewaymonitor.h - what the gateway engine shows of its traffic, and the main window's picture
#pragma once

class Dstring;

// The GPIB Monitor's operations; the engine calls them only with the monitor mutex held.
class GatewayMonitor {
public:
  virtual void AddReadLine(const Dstring& line) = 0;
  virtual void AddWriteLine(const Dstring& line) = 0;
  virtual void SetReadActivity(bool on) = 0;
  virtual void SetWriteActivity(bool on) = 0;
  virtual void SetReadError(bool on) = 0;
  virtual void SetWriteError(bool on) = 0;
  // The "Last Error:" text.
  virtual void SetLastError(const Dstring& text) = 0;

protected:
  ~GatewayMonitor() = default;
};

// The main window's status picture, changed on every second received message.
class GatewayStatusPicture {
public:
  virtual void ToggleStatusPicture() = 0;

protected:
  ~GatewayStatusPicture() = default;
};

// The PC's speaker, for the board's bus-event handler.
class GatewayBeeper {
public:
  virtual void Beep(int frequencyHz, int durationMs) = 0;

protected:
  ~GatewayBeeper() = default;
};
