/*
 * Runs several machines side by side and drives them as users would. A Player's actions fill its
 * `input` and then run the whole Table, whose frames hand that input to the machine. Network
 * traffic needs frames on both ends, so Table's host, join and launch keep running frames until
 * the result shows, and throw if it does not. What a player sees is read back from the draw list
 * and the log.
 */
#include "support/table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/rooms.h"
#include "lobby/keyboard.h"
#include "lobby/main_menu.h"
#include "support/waiting.h"

namespace pellavint {
namespace {

// Later lines are dropped, so logged() searches the first thousand.
constexpr std::size_t most_lines_kept = 1000;

std::string settings_of(const std::string& name, const std::string& options = "") {
    return "[Player]\nName=" + name + "\n[Options]\n" + options;
}

// Called while the machine's settings are being put together, so the file exists before the
// machine starts. Empty settings leave the folder without a file.
std::filesystem::path with_settings(const ScratchFolder& folder, const std::string& settings) {
    if (!settings.empty()) folder.write("Save.ini", settings);
    return folder.path();
}

bool knows_name(Player& player, const std::string& name) {
    return std::ranges::count(player.session().player_name_array, name) > 0;
}

}  // namespace

// `folder`, `log` and `message_boxes` are declared before `machine`, so they are ready when its
// constructor uses them. The callbacks keep `this`, so a Player must stay where it was built,
// which the table's std::list ensures.
Player::Player(Table& table, const std::string& settings, std::uint16_t port, std::uint32_t seed)
    : machine({.data_folder = with_settings(folder, settings),
               .log =
                   [this](std::string_view line) {
                       if (log.size() < most_lines_kept) log.emplace_back(line);
                   },
               .message_box = [this](const std::string& text) { message_boxes.push_back(text); },
               .seed = seed,
               .broadcast_address = "127.255.255.255"},
              port),
      table_(table) {}

void Player::run_frame() {
    // The exchange empties `input`, so each event reaches the machine once.
    machine.run_frame(std::exchange(input, {}));
}

void Player::act(std::vector<InputEvent> events) {
    // Replaces what queue_click may have left for this frame, whereas click() adds to it.
    input = std::move(events);
    table_.run();
}

void Player::click(Point place, Button button) {
    queue_click(place, button);
    table_.run();
}

void Player::queue_click(Point place, Button button) {
    for (const bool down : {true, false}) input.emplace_back(ButtonChanged{button, down, place});
}

void Player::pick_row(Point list, int row) {
    // Press and release fall in separate frames, so the list can open before the button is let go
    // over the row.
    press(list);
    release(at::row_of(list, row));
}

void Player::enter(RoomId room) {
    world().go_to_room(room);
    table_.run();
}

void Player::tap_key(std::string_view key) {
    const auto* keyboard = find<object_game_keyboard>();
    // Asks for the layout now shown, so a key from another layout is not found. Key boxes are
    // relative to the keyboard's position.
    const std::vector<ScreenKey> keys = screen_keyboard_VNX(keyboard->keyboard_VNX);
    const auto found = std::ranges::find(keys, key, &ScreenKey::text);
    if (found == keys.end()) throw std::invalid_argument("no such key");
    click(keyboard->position + found->box.centre());
}

void Player::type(std::string_view letters) {
    for (const char letter : letters) tap_key(std::string(1, letter));
}

void Player::say(std::string_view letters) {
    click(at::chat_box);
    type(letters);
    tap_key(key_enter);
}

void Player::join() {
    // Puts the host in the list by hand, as its first and only row, and so that is the row
    // clicked.
    find<object_main_menu>()->serverlist = {{client_ip, "Host"}};
    click(at::first_host_row);
}

std::vector<std::string> Player::texts() {
    std::vector<std::string> found;
    for (const DrawCommand& command : world().draw_list().commands) {
        if (const auto* text = std::get_if<TextDraw>(&command)) found.push_back(text->text);
    }
    return found;
}

bool Player::shows(std::string_view text) {
    return std::ranges::count(texts(), text) > 0;
}

std::vector<SpriteDraw> Player::drawn(const Sprite& sprite) {
    std::vector<SpriteDraw> found;
    for (const DrawCommand& command : world().draw_list().commands) {
        const auto* draw = std::get_if<SpriteDraw>(&command);
        // Compares addresses, so pass the game's own sprite and not a copy.
        if (draw && draw->sprite == &sprite) found.push_back(*draw);
    }
    return found;
}

bool Player::logged(std::string_view part) const {
    return std::ranges::any_of(log, [=](auto& line) { return line.find(part) != line.npos; });
}

Table::Table(std::uint32_t seed) : port_(free_port()), seed_(seed) {}

Player& Table::add(const std::string& settings, std::uint16_t port) {
    // Port 0 means the table's own port. Seeds count up in the order of adding: with the default,
    // the first machine gets 1 and the second 2.
    return players.emplace_back(*this, settings, port != 0 ? port : port_, seed_++);
}

Player& Table::host(const std::string& name, const std::string& options) {
    Player& player = add(settings_of(name, options));
    player.click(at::host);
    // Looks in the new player's own session. The settle() after it gives the others time to hear
    // the name as well.
    expect([&] { return knows_name(player, name); }, "hosting failed");
    settle();
    return player;
}

Player& Table::join(const std::string& name, std::uint16_t port) {
    Player& player = add(settings_of(name), port);
    player.join();
    expect([&] { return knows_name(player, name); }, "joining failed");
    settle();
    return player;
}

void Table::launch() {
    // The host must be the first player added. The others are waited for one by one, but all of
    // them move on during each wait.
    players.front().click(at::launch);
    for (Player& player : players) {
        expect([&] { return player.room() == room_game_room_pell; }, "the launch failed");
    }
}

void Table::remove(Player& player) {
    // Matches by address, so exactly this player goes and references to the rest stay valid.
    players.remove_if([&](const Player& other) { return &other == &player; });
}

void Table::run(int frames) {
    for (int n = 0; n < frames; ++n) {
        for (Player& player : players) {
            // A frozen player keeps its queued input for the first frame after it is released.
            if (!player.frozen) player.run_frame();
        }
        // Runs once per frame after all players, so SlowLink passes on what they have just sent.
        if (after_each_frame) after_each_frame();
    }
}

bool Table::run_until(const std::function<bool()>& condition) {
    return repeat_until(condition, [this] { run(); });
}

void Table::expect(const std::function<bool()>& condition, const char* what) {
    if (!run_until(condition)) throw std::runtime_error(what);
}

std::uint16_t free_port() {
    Network network;
    // `network` goes out of scope here and lets go of the port, so that a machine can listen on
    // it.
    return network.listen(0, 1).local_endpoint().port;
}

}  // namespace pellavint
