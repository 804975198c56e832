#pragma once

#include <span>
#include <string>

#include "core/game.h"
#include "lobby/lobby_state.h"
#include "platform/ini_file.h"

// The lobby's options. Only the host can change them; everybody else sees the host's.

namespace pellavint {

// A list that drops down while the button is held: press on it, drag to a row, release.
class OptionListBox : public Instance {
public:
    struct Row {
        int value;
        const char* label;
    };

    bool drop_down = false;

protected:
    // `option` is the session's value that the box shows and changes.
    OptionListBox(Game& shared, LobbyState& lobby, int& option, IniKey key,
                  std::span<const Row> rows)
        : game(shared), lobby_(lobby), option_(option), key_(key), rows_(rows) {}

    virtual std::string caption() const = 0;
    virtual Message option_message() const = 0;

    void on_create() override;
    void on_draw(DrawList& draw) override;

    Game& game;

private:
    void on_alarm(int) override { drop_down = false; }
    void on_mouse_over(Mouse event) override;
    void on_mouse_anywhere(Mouse event) override;
    void on_room_end() override;

    const Row* row_under_pointer() const;

    LobbyState& lobby_;
    int& option_;
    IniKey key_;
    std::span<const Row> rows_;
};

// It also draws a preview of the board.
class object_board_option_list_box : public OptionListBox {
public:
    object_board_option_list_box(Game& shared, LobbyState& lobby);

private:
    std::string caption() const override;
    Message option_message() const override { return BoardOption{game.session.game_board}; }
    void on_draw(DrawList& draw) override;
};

class object_timer_option_list_box : public OptionListBox {
public:
    object_timer_option_list_box(Game& shared, LobbyState& lobby);

private:
    std::string caption() const override;
    Message option_message() const override { return TurnTime{game.session.game_turntime_option}; }
    void on_create() override;
};

// The board list's forerunner: a check box between board options 0 and 1.
class object_board_option : public Instance {
public:
    object_board_option(Session& session, LobbyState& lobby) : session_(session), lobby_(lobby) {}

    int selected = 0;

private:
    void on_create() override;
    void on_mouse_over(Mouse event) override;
    void on_draw(DrawList& draw) override;
    void on_room_end() override;

    Session& session_;
    LobbyState& lobby_;
};

}  // namespace pellavint
