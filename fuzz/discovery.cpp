// Datagrams reach a main menu.

#include "lobby/main_menu.h"
#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellavint;
    Table table;
    Player& seeker = table.add();
    Network elsewhere(client_ip);
    // The step's first byte goes unused: a step is one broadcast, one run and one reading.
    for_each_step({data, size}, [&](std::uint8_t, Bytes datagram) {
        elsewhere.broadcast(table.port(), datagram);
        table.run();
        read_draw_list(seeker);
    });
    // However long a name a datagram carries, no listed entry may exceed most_name_bytes.
    for (const auto& found : seeker.find<object_main_menu>()->serverlist) {
        require(found.name.size() <= most_name_bytes);
    }
    return 0;
}
