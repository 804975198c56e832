/*
 * Declares the two launch buttons of the lobby and the New button of a match. All three go by
 * whether the lobby state holds a server, and they keep references to shared state that has to
 * outlive them.
 */
#pragma once

#include "core/button.h"
#include "lobby/lobby_state.h"

// The buttons with which the host moves everybody between the lobby and a game. On any other
// machine they remove themselves.

namespace pellavint {

// Without a server it is hidden at creation and destroyed by the alarm a frame later. The derived
// handlers use lobby.server unchecked and depend on this.
class LaunchButton : public object_button_parent {
protected:
    LaunchButton(LobbyState& state, const Sprite& face, std::string label, Font font, Color color)
        : object_button_parent(face, std::move(label), font, color), lobby(state) {}

    LobbyState& lobby;

private:
    void on_create() override;
    void on_alarm(int alarm) override;
};

class object_btn_launch_game : public LaunchButton {
public:
    object_btn_launch_game(Session& session, LobbyState& state)
        : LaunchButton(state, sprite_button_launch, "Launch", font_button_name_large, white),
          session_(session) {}

private:
    void on_mouse_over(Mouse event) override;

    Session& session_;
};

// Acts while the button is held, not on release, so one press can launch many times.
class object_btn_launch_rts : public LaunchButton {
public:
    explicit object_btn_launch_rts(LobbyState& state)
        : LaunchButton(state, sprite_button_launch_rts, "Launch RTS", font_button_name, black) {}

private:
    void on_mouse_over(Mouse event) override;
};

class object_btn_new_game : public MatchButton {
public:
    object_btn_new_game(Game& shared, LobbyState& lobby)
        : MatchButton(shared, "New"), lobby_(lobby) {}

private:
    void on_create() override;
    void on_click() override;

    LobbyState& lobby_;
};

}  // namespace pellavint
