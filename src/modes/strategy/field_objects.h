#pragma once

#include "modes/strategy/build_kinds.h"
#include "platform/instance.h"
#include "wire/seat.h"
#include "wire/units.h"

// What the strategy mode puts on the field. It is drawn, and has no behaviour of its own.

namespace pellavint {

class FieldUnit : public Instance {
public:
    const int team;  // 0 for none

protected:
    FieldUnit(UnitKind look, int of_team);

private:
    void on_draw(DrawList& draw) override;
};

class object_build : public FieldUnit {
public:
    explicit object_build(BuildKind built);

    const BuildKind kind;
};

// A light jet or a heavy tank.
class object_vehicle : public FieldUnit {
public:
    object_vehicle(BuildKind built, int of_team);

    const BuildKind kind;
};

// A unit of another machine.
class object_other : public FieldUnit {
public:
    object_other(UnitKind received, int of_team) : FieldUnit(received, of_team), kind(received) {}

    const UnitKind kind;
    Seat player;

    // Of vehicles only.
    int move_x = 0;
    int move_y = 0;
    int my_unit_id = 0;
    int unit_count_id = 0;
};

// The way point, power down, repair or sell tool.
class object_tool : public Instance {
public:
    explicit object_tool(StatusButton chosen);

    const StatusButton kind;
};

class object_missile : public Instance {
public:
    explicit object_missile(int of_team) : team(of_team) {}

    const int team;  // 0 for none
    double trigger_time = 0;
    double trigger_duration = 0;
    double dirchange = 0;

private:
    void on_draw(DrawList& draw) override;
};

}  // namespace pellavint
