#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "app/machine.h"
#include "platform/queries.h"
#include "support/places.h"
#include "support/scratch_folder.h"

namespace pellavint {

class Table;

// A room that the game leaves empty, for objects that stand in none of its own.
inline constexpr RoomId room_of_the_test{100};

// One machine with a settings folder of its own, and somebody at its mouse. Every action lets
// a frame pass on the whole table. Places are on the screen.
class Player {
public:
    Player(Table& table, const std::string& settings, std::uint16_t port, std::uint32_t seed);

    World& world() { return machine.world(); }
    MachineState& state() { return machine.state(); }
    Game& game() { return state().game; }
    Session& session() { return game().session; }
    Board& board() { return game().board; }
    Match& match() { return game().match; }
    RoomId room() { return world().room(); }

    template <class T>
    T* find() {
        return first_instance<T>(world());
    }

    void act(std::vector<InputEvent> events);
    void point_at(Point place) { act({PointerMoved{place}}); }
    void press(Point place) { act({ButtonChanged{Button::left, true, place}}); }
    void release(Point place) { act({ButtonChanged{Button::left, false, place}}); }
    void click(Point place, Button button = Button::left);        // within one frame
    void queue_click(Point place, Button button = Button::left);  // and no frame passes yet
    void wheel(int notches) { act({WheelTurned{notches}}); }
    void pick_row(Point list, int row);
    void enter(RoomId room);

    // On the on-screen keyboard, which must be shown: one key by its text, or letters.
    void tap_key(std::string_view key);
    void type(std::string_view letters);
    void say(std::string_view letters);

    // From the main menu, without waiting for the host's broadcast.
    void join();

    std::vector<std::string> texts();  // as last drawn
    bool shows(std::string_view text);
    std::vector<SpriteDraw> drawn(const Sprite& sprite);
    bool logged(std::string_view part) const;

    void run_frame();

    ScratchFolder folder;
    std::vector<std::string> log;
    std::vector<std::string> message_boxes;
    std::vector<InputEvent> input;  // for its next frame
    Machine machine;
    bool frozen = false;  // the table's frames pass it by

private:
    Table& table_;
};

// Several machines in one process, on real sockets and a free port. Nothing leaves the loopback.
class Table {
public:
    explicit Table(std::uint32_t seed = 1);

    // In the main menu. `settings` is the content of its settings file.
    Player& add(const std::string& settings = "", std::uint16_t port = 0);
    // In the lobby, with its name known to all. These throw if it does not get there.
    Player& host(const std::string& name = "Host", const std::string& options = "");
    Player& join(const std::string& name, std::uint16_t port = 0);
    void launch();
    void remove(Player& player);

    void run(int frames = 1);
    bool run_until(const std::function<bool()>& condition);
    // Long enough for a message to reach the host and the relay to come back, several times.
    void settle() { run(12); }

    std::uint16_t port() const { return port_; }

    std::list<Player> players;
    std::function<void()> after_each_frame;

private:
    void expect(const std::function<bool()>& condition, const char* what);

    std::uint16_t port_;
    std::uint32_t seed_;
};

std::uint16_t free_port();

}  // namespace pellavint
