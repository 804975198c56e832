#pragma once

#include "platform/instance.h"
#include "wire/piece_id.h"

namespace pellavint {

// A piece of the set as a unit. Its creator has two frames to set `team` and `rotation_view`;
// what they hold then is shown from then on.
class object_piece : public Instance {
public:
    explicit object_piece(PieceId piece) : unit_id(piece) {}

    const PieceId unit_id;
    int team = 0;  // a colour id
    int rotation_view = 0;

    Color my_color = white;
    int set_view = 0;

    bool power_on = true;
    double damage = 0;
    double unitMaxHealth = 100;
    double unitHealth = 100;
    double damageRate = 1.25;
    double unitSight = 380;
    bool selected = false;
    bool over = false;

private:
    void on_create() override;
    void on_alarm(int alarm) override;
    void on_draw(DrawList& draw) override;
};

}  // namespace pellavint
