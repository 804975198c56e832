// A host says what it likes to a guest in a match, who plays on meanwhile.

#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellavint;
    Table table;
    RawPeer host(table.port(), RawPeer::Role::host);
    Player& guest = table.add();
    guest.join();
    require(table.run_until([&] { return host.connected(); }));
    host.send(Launch{{2}});
    table.run();

    constexpr Point start_of_seat_2{429, 119};
    constexpr std::array places{at::current_slot, start_of_seat_2, at::auto_play, at::skip};
    for_each_step({data, size}, [&](std::uint8_t how, Bytes packet) {
        host.send_packet(packet);
        // Bit 1 asks for a click, bits 2 and 3 pick the place, and bits 4 and 5 give the argument
        // of table.run. With 0x16 the guest clicks start_of_seat_2 and the table gets run(1).
        if (how & 2) guest.click(places[how >> 2 & 3]);
        table.run(how >> 4 & 3);
        read_draw_list(guest);
    });
    table.run();

    // No packet may make the guest a master.
    require(!guest.session().master && guest.match().turn.plays());
    return 0;
}
