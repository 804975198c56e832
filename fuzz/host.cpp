// Two guests say what they like to a host, who launches and ends matches meanwhile.

#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellavint;
    Table table;
    Player& host = table.add();
    host.click(at::host);
    table.run();
    std::array guests{RawPeer(table.port()), RawPeer(table.port())};
    table.run(2);

    constexpr std::array buttons{at::launch, at::new_game, at::launch_rts, at::auto_play};
    for_each_step({data, size}, [&](std::uint8_t how, Bytes packet) {
        // Bit 0 picks the guest who sends, bit 1 asks for a click, and bits 2 and 3 choose the
        // button. With 0x12 the host presses launch and guests[0] sends.
        if (how & 2) host.click(buttons[how >> 2 & 3]);
        guests[how & 1].send_packet(packet);
        table.run(how >> 4 & 3);
        read_draw_list(host);
    });
    table.run(2);

    require(host.session().master && host.match().turn.plays());
    // Below zero, more turn changes would have ended than begun.
    require(host.game().link.turn_changes_under_way >= 0);
    return 0;
}
