#pragma once

#include <functional>

#include "core/button.h"

namespace pellavint {

// Hands the local seat to the host's computer player, and takes it back.
class object_btn_auto_play : public MatchButton {
public:
    using TellHost = std::function<void(Seat seat, bool auto_on)>;

    object_btn_auto_play(Game& shared, TellHost tell_host)
        : MatchButton(shared, "Auto"), tell_host_(std::move(tell_host)) {}

private:
    void on_click() override;

    TellHost tell_host_;
};

// Anyone may end anyone's turn.
class object_btn_skip_turn : public MatchButton {
public:
    explicit object_btn_skip_turn(Game& shared) : MatchButton(shared, "Skip") {}

private:
    void on_click() override { game.link.send(SkipTurn{game.match.turn}); }
};

class object_game_help : public MatchButton {
public:
    explicit object_game_help(Game& shared) : MatchButton(shared, "Help") {}

private:
    void on_click() override { game.match.show_help = !game.match.show_help; }
    void on_draw(DrawList& draw) override;
};

// The Grid button: steps through the cell backgrounds, and shows the number of the present one.
class object_change_back_colors : public MatchButton {
public:
    explicit object_change_back_colors(Game& shared) : MatchButton(shared, "") {}

private:
    void on_click() override;
    void on_draw(DrawList& draw) override;
};

}  // namespace pellavint
