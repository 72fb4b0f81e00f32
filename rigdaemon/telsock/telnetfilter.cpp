// telnetfilter.cpp - the telnet receive filter, option answers and the server's echo offer
#include "connection.h"

namespace {

constexpr unsigned char IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250, GA = 249,
                        EL = 248, EC = 247, AYT = 246, AO = 245, IP = 244, BRK = 243, DM = 242, NOP = 241,
                        SE = 240;
constexpr unsigned char kBinary = 0, kEcho = 1, kSuppressGoAhead = 3;

void Answer(TelsockConnection& c, unsigned char verb, unsigned char option) {
  const char bytes[3] = {static_cast<char>(IAC), static_cast<char>(verb), static_cast<char>(option)};
  LoopSend(c, bytes, sizeof bytes);
}

void OnOption(TelsockConnection& c, unsigned char verb, unsigned char option) {
  CoreHandle* h = c.handle;
  const bool known = option < kTelnetOptions;
  switch (verb) {
    case WILL:
      if (option != kBinary && option != kEcho && option != kSuppressGoAhead) {
        Answer(c, DONT, option);
      } else if (!h->peerOptions[option]) {
        h->peerOptions[option] = 1;
        if (option == kEcho) h->ourOptions[kEcho] = 0;  // the peer echoes
        Answer(c, DO, option);
      }
      return;
    case WONT:
      if (!known) {
        Answer(c, DONT, option);
      } else if (h->peerOptions[option]) {
        h->peerOptions[option] = 0;
        if (option == kEcho) h->ourOptions[kEcho] = 1;
        Answer(c, DONT, option);
      }
      return;
    case DO:
      if (option == kEcho) {
        if (!h->ourOptions[kEcho]) {
          h->ourOptions[kEcho] = 1;
          h->peerOptions[kEcho] = 0;
          Answer(c, WILL, option);
        }
      } else if (option == kSuppressGoAhead) {
        if (!h->ourOptions[option]) {
          h->ourOptions[option] = 1;
          Answer(c, WILL, option);
        }
      } else {
        Answer(c, WONT, option);
      }
      return;
    default:  // DONT
      if (!known) {
        Answer(c, WONT, option);
      } else if (h->ourOptions[option]) {
        h->ourOptions[option] = 0;
        Answer(c, WONT, option);
      }
      return;
  }
}

}  // namespace

void TelnetFilter(TelsockConnection& c, const unsigned char* bytes, std::size_t count, std::string& kept,
                  int& interrupts, int& ends) {
  CoreHandle* h = c.handle;
  const bool echoing = h->ourOptions[kEcho] != 0;
  kept.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char byte = bytes[i];
    if (c.filterState == 2) {
      c.filterState = 0;
      if (byte == WILL || byte == WONT || byte == DO || byte == DONT) {
        c.verb = byte;
        c.filterState = 3;
      } else if (byte == BRK || byte == IP || byte == AO || byte == EL) {
        ++interrupts;
      } else if (byte == IAC) {
        kept += static_cast<char>(IAC);
      }
      // SE, NOP, DM, AYT, EC, GA, SB and anything else: ignored.
      (void)SE, (void)NOP, (void)DM, (void)AYT, (void)EC, (void)GA, (void)SB;
      continue;
    }
    if (c.filterState == 3) {
      c.filterState = 0;
      OnOption(c, static_cast<unsigned char>(c.verb), byte);
      continue;
    }
    if (c.filterState == 1 || c.filterState == 4) {
      const bool counted = c.filterState == 4;
      c.filterState = 0;
      if (!counted) kept += '\n';
      // The NUL or LF of a CR is its line end; any other byte after a CR starts the next line,
      // as after a CR that ends the block.
      if (byte == '\0' || byte == '\n') continue;
    }
    if (byte == IAC) {
      c.filterState = 2;
      continue;
    }
    if (byte == 0x03) {
      ++interrupts;
    } else if (byte == 0x04) {
      ++ends;
    } else if (byte == '\r') {
      c.filterState = 1;
      if (echoing) kept += '\r';
      if (i + 1 == count) {
        // A CR that ends the block counts as CR LF.
        kept += '\n';
        c.filterState = 4;  // its NUL or LF, in the next block, is dropped
      }
    } else if (byte == 0x08 && !kept.empty() && kept.back() != 0x08) {
      kept.pop_back();
    } else {
      kept += static_cast<char>(byte);
    }
  }
}

int TelnetOfferEcho(CoreHandle* h, bool on) {
  TelsockConnection& c = *static_cast<TelsockConnection*>(h->transport);
  if (on) {
    if (!h->ourOptions[kEcho]) {
      h->ourOptions[kEcho] = 1;
      Answer(c, WILL, kEcho);
    }
    if (!h->ourOptions[kSuppressGoAhead]) {
      h->ourOptions[kSuppressGoAhead] = 1;
      Answer(c, WILL, kSuppressGoAhead);
    }
  } else {
    if (h->ourOptions[kEcho]) {
      h->ourOptions[kEcho] = 0;
      Answer(c, WONT, kEcho);
    }
    if (h->ourOptions[kSuppressGoAhead]) {
      h->ourOptions[kSuppressGoAhead] = 0;
      Answer(c, WONT, kSuppressGoAhead);
    }
  }
  return h->disconnected ? DRV_DISCONNECT : 0;
}
