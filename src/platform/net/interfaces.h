#pragma once

#include <string>
#include <vector>

namespace pellavint {

// The broadcast address of every network this machine is on; the loopback's if it is on none.
std::vector<std::string> broadcast_addresses();

}  // namespace pellavint
