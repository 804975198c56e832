#pragma once

#include <string>
#include <vector>

#include "core/button.h"
#include "lobby/lobby_state.h"
#include "modes/modes_state.h"

namespace pellavint {

// Lists the hosts that announce themselves, and leads to the lobby as a guest or as the host.
class object_main_menu : public Instance {
public:
    struct FoundHost {
        std::string address;
        std::string name;  // as first heard
    };

    object_main_menu(Game& game, LobbyState& lobby, ModesState& modes)
        : game_(game), lobby_(lobby), modes_(modes) {}

    void host_in_next_frame();

    std::vector<FoundHost> serverlist;  // in the order heard

private:
    void on_create() override;
    void on_network(const NetworkEvent& event) override;
    void on_alarm(int alarm) override;
    void on_mouse_anywhere(Mouse event) override;
    void on_key_release(Key key) override;
    void on_draw(DrawList& draw) override;
    void on_room_end() override { lobby_.main_menu_keyboard = false; }

    const FoundHost* host_under_pointer() const;
    void host();
    void enter_lobby(std::string_view log_heading);

    Game& game_;
    LobbyState& lobby_;
    ModesState& modes_;
    Socket broadcast_server;
};

class object_btn_host_game : public object_button_parent {
public:
    explicit object_btn_host_game(LobbyState& lobby)
        : object_button_parent(sprite_button_host, "Host"), lobby_(lobby) {}

private:
    void on_mouse_over(Mouse event) override;

    LobbyState& lobby_;
};

// The game's title.
class object_game_info : public Instance {
    void on_draw(DrawList& draw) override;
};

// Backspace does this, in every room.
void quit(World& world, Game& game);

}  // namespace pellavint
