#pragma once

#include <string>

#include "core/session.h"
#include "platform/instance.h"

namespace pellavint {

// The player's name, in the main menu. A press empties it and opens the on-screen keyboard;
// once that is closed again, the physical keyboard types into it until its Enter key.
class object_name_text_box : public Instance {
public:
    static constexpr std::size_t name_max = 30;  // on the physical keyboard

    explicit object_name_text_box(Session& session) : session_(session) {}

    std::string Text;
    bool selected = false;

private:
    void on_create() override;
    void on_mouse_over(Mouse event) override;
    void on_key_press(Key key) override;
    void on_step() override { cut_typed_text(); }
    void on_draw(DrawList& draw) override;
    void on_room_end() override;

    void cut_typed_text();

    Session& session_;
};

// The name plate of a seat, in the lobby.
class object_player_information : public Instance {
public:
    object_player_information(const Session& session, Seat seat) : session_(session), seat_(seat) {}

private:
    void on_draw(DrawList& draw) override;

    const Session& session_;
    Seat seat_;
};

// The text of the room's name box.
std::string entered_name(const World& world);

// How text is set in a sprite_name_text_box that is drawn at that point.
TextStyle name_box_text(Point box_at);

}  // namespace pellavint
