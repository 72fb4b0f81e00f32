// connectionpoint_test.cpp - connection points: sinks connected by their answer to the point's
// interface under fresh cookies, kept in order, enumerated, and disconnected by cookie
#include <gtest/gtest.h>

#include <vector>

#include "com/connection.h"

namespace {

// Drives a connection point through connecting, enumerating and disconnecting with stub COM
// objects whose methods do no work. A sink is accepted by whether it answers for the point's
// interface, so the stub derived from IPropertyNotifySink connects and the one derived from
// IDispatch is refused. The container stub serves as the owner that the point hands back.
class Sink : public com::Object<IPropertyNotifySink> {
 public:
  HRESULT OnChanged(DISPID) override { return S_OK; }
  HRESULT OnRequestEdit(DISPID) override { return S_OK; }
};

class Container : public com::Object<IConnectionPointContainer> {
 public:
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT FindConnectionPoint(REFIID, IConnectionPoint**) override { return E_NOTIMPL; }
};

class Plain : public com::Object<IDispatch> {
 public:
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
};

TEST(ConnectionPointTest, SinksConnectUnderFreshCookiesAndLeaveByThem) {
  com::ComPtr<Container> container;
  container.Attach(new Container);
  com::ComPtr<com::ConnectionPoint> point;
  point.Attach(new com::ConnectionPoint(*container.Get(), IPropertyNotifySink::Iid()));
  com::ComPtr<Sink> sinks[3];
  for (auto& sink : sinks) sink.Attach(new Sink);

  DWORD cookies[3] = {};
  for (int i = 0; i < 3; ++i) ASSERT_EQ(point->Advise(sinks[i].Get(), &cookies[i]), S_OK);
  EXPECT_EQ(cookies[0], 1u);
  EXPECT_EQ(cookies[2], 3u);
  EXPECT_EQ(point->Unadvise(cookies[1]), S_OK);
  EXPECT_EQ(point->Unadvise(cookies[1]), CONNECT_E_NOCONNECTION);
  // The sink that held cookie 2 comes back under 4, so a stale cookie cannot end a later
  // connection.
  DWORD again = 0;
  ASSERT_EQ(point->Advise(sinks[1].Get(), &again), S_OK);
  EXPECT_EQ(again, 4u);  // never reused

  // Sink 1 left and rejoined, so it now stands last: the order is 0, 2, 1, with cookies 1, 3, 4.
  const auto connected = point->Sinks();
  ASSERT_EQ(connected.size(), 3u);
  // The cast goes through IPropertyNotifySink to name the IUnknown base whose address is compared.
  EXPECT_EQ(connected[0].Get(), static_cast<IUnknown*>(static_cast<IPropertyNotifySink*>(sinks[0].Get())));
  EXPECT_EQ(connected[1].Get(), static_cast<IUnknown*>(static_cast<IPropertyNotifySink*>(sinks[2].Get())));

  com::ComPtr<IEnumConnections> enumerator;
  ASSERT_EQ(point->EnumConnections(enumerator.Receive()), S_OK);
  CONNECTDATA data[4] = {};
  ULONG fetched = 0;
  // Four entries are asked for and three exist, so the answer is S_FALSE and fetched tells how
  // many are filled.
  EXPECT_EQ(enumerator->Next(4, data, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 3u);
  std::vector<DWORD> seen;
  for (ULONG i = 0; i < fetched; ++i) {
    seen.push_back(data[i].dwCookie);
    // Next gives the caller a reference on each sink, which has to be released here.
    data[i].pUnk->Release();
  }
  EXPECT_EQ(seen, (std::vector<DWORD>{1, 3, 4}));

  com::ComPtr<IConnectionPointContainer> owner;
  ASSERT_EQ(point->GetConnectionPointContainer(owner.Receive()), S_OK);
  EXPECT_EQ(owner.Get(), container.Get());
  IID iid{};
  point->GetConnectionInterface(&iid);
  EXPECT_EQ(iid, IPropertyNotifySink::Iid());
}

TEST(ConnectionPointTest, ASinkWithoutTheInterfaceCannotConnect) {
  com::ComPtr<Container> container;
  container.Attach(new Container);
  com::ComPtr<com::ConnectionPoint> point;
  point.Attach(new com::ConnectionPoint(*container.Get(), IPropertyNotifySink::Iid()));
  com::ComPtr<Plain> plain;
  plain.Attach(new Plain);
  // Starts nonzero so that the 0 below proves a refused Advise clears the cookie.
  DWORD cookie = 7;
  EXPECT_EQ(point->Advise(plain.Get(), &cookie), CONNECT_E_CANNOTCONNECT);
  EXPECT_EQ(cookie, 0u);
  EXPECT_EQ(point->Advise(nullptr, &cookie), E_POINTER);
  EXPECT_TRUE(point->Sinks().empty());
}

}  // namespace
