#pragma once

#include <string>

#include "art/control_sprites.h"
#include "art/fonts.h"
#include "core/game.h"
#include "platform/instance.h"

namespace pellavint {

// Lights up under the pointer, and shows its label if it has one.
class object_button_parent : public Instance {
public:
    object_button_parent(const Sprite& face, std::string label, Font font = font_button_name,
                         Color color = white);

    std::string Name;

protected:
    void on_step() override { frame = under_pointer() ? 1 : 0; }
    void on_draw(DrawList& draw) override;

private:
    TextStyle label_style_;
};

// A button of the match room. It acts on a left release, unless the on-screen keyboard is shown.
class MatchButton : public object_button_parent {
protected:
    MatchButton(Game& shared, std::string label, const Sprite& face = sprite_button_match)
        : object_button_parent(face, std::move(label)), game(shared) {}

    virtual void on_click() = 0;

    Game& game;

private:
    void on_mouse_over(Mouse event) final;
};

}  // namespace pellavint
