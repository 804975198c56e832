// Neither Asio nor SDL lists a machine's interfaces, so this one file asks the system itself.

#include "platform/net/interfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <asio/ip/address_v4.hpp>

#include <cstring>
#include <memory>
#include <set>

namespace pellavint {
namespace {

constexpr const char* loopback_broadcast = "127.255.255.255";

asio::ip::address_v4 address_in(const sockaddr& generic) {
    sockaddr_in internet{};
    std::memcpy(&internet, &generic, sizeof internet);
    return asio::ip::address_v4(ntohl(internet.sin_addr.s_addr));
}

bool can_broadcast(const ifaddrs& entry) {
    constexpr unsigned wanted = IFF_UP | IFF_RUNNING | IFF_BROADCAST;
    return (entry.ifa_flags & wanted) == wanted && entry.ifa_addr && entry.ifa_netmask &&
           entry.ifa_broadaddr && entry.ifa_addr->sa_family == AF_INET;
}

// An address that was set up without a broadcast address reports itself or nothing in its
// place. Its subnet still has one.
asio::ip::address_v4 broadcast_address_of(const ifaddrs& entry) {
    const asio::ip::address_v4 own = address_in(*entry.ifa_addr);
    asio::ip::address_v4 reported = address_in(*entry.ifa_broadaddr);
    if (reported != own && !reported.is_unspecified()) return reported;
    return asio::ip::address_v4(own.to_uint() | ~address_in(*entry.ifa_netmask).to_uint());
}

}  // namespace

std::vector<std::string> broadcast_addresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {loopback_broadcast};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    std::set<std::string> addresses;
    for (const ifaddrs* entry = list.get(); entry; entry = entry->ifa_next) {
        if (can_broadcast(*entry)) addresses.insert(broadcast_address_of(*entry).to_string());
    }
    if (addresses.empty()) return {loopback_broadcast};
    return {addresses.begin(), addresses.end()};
}

}  // namespace pellavint
