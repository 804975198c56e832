#pragma once

#include <string>

#include "core/session.h"
#include "lobby/key_layouts.h"
#include "lobby/lobby_state.h"

namespace pellavint {

// The on-screen keyboard. A press on the name box or the chat box shows it, and it types into
// that box until its Enter key hides it again.
class object_game_keyboard : public Instance {
public:
    object_game_keyboard(Session& session, LobbyState& lobby) : session_(session), lobby_(lobby) {}

    KeyLayout keyboard_VNX = KeyLayout::lower_case;
    std::string NewString;

private:
    void on_create() override;
    void on_alarm(int) override { NewString.clear(); }
    void on_mouse_over(Mouse event) override;
    void on_draw(DrawList& draw) override;

    void press(std::string_view key);
    void enter();
    void deliver_text() const;
    void draw_key(DrawList& draw, const ScreenKey& key) const;

    Session& session_;
    LobbyState& lobby_;
};

}  // namespace pellavint
