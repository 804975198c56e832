// A machine starts on any settings file, hosts a match and stores its settings again.

#include "core/settings.h"
#include "core/rooms.h"
#include "lobby/name_box.h"
#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellavint;
    Table table;
    Player& player = table.add({data, data + size});
    const std::string name = entered_name(player.world());
    player.click(at::host);
    table.run(4);
    read_draw_list(player);
    player.click(at::launch);
    require(table.run_until([&] { return player.room() == room_game_room_pell; }));

    const IniFile stored = settings(player.world());
    require(stored.read_string(name_setting, name + "?") == name);
    require(stored.read_number(board_setting, -1) == player.session().game_board);
    return 0;
}
