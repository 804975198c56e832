// The input phase of a frame.

#include <cstdlib>

#include "platform/overloaded.h"
#include "platform/utf8.h"
#include "platform/world.h"

namespace pellavint {
namespace {

constexpr std::size_t most_characters_typed = 1024;

struct ButtonEvents {
    Mouse press, held, release;
};

constexpr ButtonEvents events_of(Button button) {
    return button == Button::left
               ? ButtonEvents{Mouse::left_press, Mouse::left_held, Mouse::left_release}
               : ButtonEvents{Mouse::right_press, Mouse::right_held, Mouse::right_release};
}

}  // namespace

void World::run_input(std::span<const InputEvent> input) {
    // This precedes the events, as a press among them sets the flag again.
    for (ButtonState& button : buttons_) button.just_pressed = false;

    // Text comes first: a key's handler expects to find the key's own character.
    for (const InputEvent& event : input) {
        const auto* typed = std::get_if<TextTyped>(&event);
        if (!typed) continue;
        typed_text += typed->text;
        // Once the text is full, its start is kept and new characters are lost until the game
        // shortens it. The cut falls between characters, so none is left in part.
        typed_text.resize(first_characters(typed_text, most_characters_typed).size());
    }
    for (const InputEvent& event : input) take(event);

    for (const Button button : {Button::left, Button::right}) {
        const ButtonState& state = state_of(button);
        // A button pressed in this frame has had its held event from change_button and must not
        // get a second. The state is read after the left button's handlers have run: if they
        // changed the room, the right button is no longer down.
        if (state.down && !state.just_pressed) raise_mouse(events_of(button).held);
    }
}

void World::take(const InputEvent& event) {
    const Overloaded handlers{
        [this](const PointerMoved& move) { pointer_on_screen_ = move.to; },
        [this](const ButtonChanged& change) { change_button(change); },
        [this](const WheelTurned& turn) {
            const Mouse notch = turn.notches > 0 ? Mouse::wheel_up : Mouse::wheel_down;
            // A turn of -3 raises wheel_down three times, and a turn of 0 raises nothing.
            for (int n = 0; n < std::abs(turn.notches); ++n) raise_mouse(notch);
        },
        [this](const KeyChanged& change) {
            const auto handler = change.down ? &Instance::on_key_press : &Instance::on_key_release;
            raise([&](Instance& instance) { (instance.*handler)(change.key); });
        },
        [](const TextTyped&) {},
        [this](const WindowClosed&) {
            end_program();
            // No event is raised here to settle the request. Doing it at once ends the program
            // before the rest of the input, which raise then ignores.
            settle();
        },
    };
    std::visit(handlers, event);
}

// A press brings its first held frame with it, so that even the shortest click has one.
void World::change_button(const ButtonChanged& change) {
    // Set before any handler runs, so that pointer() gives them the place of this event.
    pointer_on_screen_ = change.at;
    ButtonState& state = state_of(change.button);
    // Drops a release whose press is unknown, as after a change of room has cleared the buttons,
    // and a second press without a release.
    if (state.down == change.down) return;
    state = {.down = change.down, .just_pressed = change.down};

    const ButtonEvents events = events_of(change.button);
    raise_mouse(change.down ? events.press : events.release);
    // Asks the state and not the change: if the press led to another room, begin_room has cleared
    // the button, and the new room must not get a held event.
    if (state.down) raise_mouse(events.held);
}

void World::raise_mouse(Mouse event) {
    raise([event](Instance& instance) {
        // An instance under the pointer gets both calls, this one first. It may end the instance,
        // hence the check before the second.
        if (instance.under_pointer()) instance.on_mouse_over(event);
        if (instance.alive()) instance.on_mouse_anywhere(event);
    });
}

}  // namespace pellavint
