// connection.h - connection points: outgoing interfaces that sinks connect to with a cookie, and
// the property-notify sink
#pragma once

#include <vector>

#include "com/dispatch.h"
#include "com/object.h"

constexpr HRESULT CONNECT_E_NOCONNECTION = MakeHresult(0x80040200);
constexpr HRESULT CONNECT_E_CANNOTCONNECT = MakeHresult(0x80040202);

struct CONNECTDATA {
  IUnknown* pUnk;
  DWORD dwCookie;
};

struct IEnumConnections : IUnknown {
  static constexpr IID Iid() {
    return {0xB196B287, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
  }
  virtual HRESULT Next(ULONG count, CONNECTDATA* connections, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumConnections** copy) = 0;
};

struct IConnectionPointContainer;

struct IConnectionPoint : IUnknown {
  static constexpr IID Iid() {
    return {0xB196B286, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
  }
  virtual HRESULT GetConnectionInterface(IID* iid) = 0;
  virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
  virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
  virtual HRESULT Unadvise(DWORD cookie) = 0;
  virtual HRESULT EnumConnections(IEnumConnections** connections) = 0;
};

struct IEnumConnectionPoints;

struct IConnectionPointContainer : IUnknown {
  static constexpr IID Iid() {
    return {0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
  }
  virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
  virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;
};

struct IPropertyNotifySink : IUnknown {
  static constexpr IID Iid() {
    return {0x9BFBBC02, 0xEFF1, 0x101A, {0x84, 0xED, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
  }
  virtual HRESULT OnChanged(DISPID dispid) = 0;
  // S_FALSE refuses the change.
  virtual HRESULT OnRequestEdit(DISPID dispid) = 0;
};

namespace com {

// One outgoing interface of an object. Advise keeps the sink's answer to that interface under a
// new cookie (1, 2, ... never reused); the sinks stay in their order of connection. The
// container is not owned: the object that owns the point is its container.
//
//   com::ConnectionPoint events(*this, DIID_Events);
//   for (const com::ComPtr<IUnknown>& sink : events.Sinks()) ...
class ConnectionPoint : public Object<IConnectionPoint> {
 public:
  ConnectionPoint(IConnectionPointContainer& container, const IID& iid) : container_(container), iid_(iid) {}

  HRESULT GetConnectionInterface(IID* iid) override;
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
  HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
  HRESULT Unadvise(DWORD cookie) override;
  HRESULT EnumConnections(IEnumConnections** connections) override;

  // The connected sinks (as the connection interface) at this moment, in connection order.
  std::vector<ComPtr<IUnknown>> Sinks() const;
  const IID& Interface() const { return iid_; }

 private:
  struct Connection {
    ComPtr<IUnknown> sink;
    DWORD cookie;
  };

  IConnectionPointContainer& container_;
  IID iid_;
  std::vector<Connection> connections_;
  DWORD nextCookie_ = 1;
};

}  // namespace com
