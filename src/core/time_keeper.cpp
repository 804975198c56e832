#include "core/time_keeper.h"

#include <string>

#include "art/fonts.h"

namespace pellavint {
namespace {

constexpr double digit_width = 6;
constexpr double hours_x = 0;
constexpr double minutes_x = 15;
constexpr double seconds_x = 30;

}  // namespace

void script_morvane_time_keeper(DrawList& draw, int frames, Point at, int rate) {
    const auto text = [&](const std::string& shown, double x) {
        draw.text(shown, at + Point{x, 0}, {.font = font_small});
    };
    // Two digits wide, without a leading zero, and with a colon once its unit has been reached.
    const auto field = [&](int shown, int total, double x) {
        if (shown > 0) text(std::to_string(shown), shown < 10 ? x + digit_width : x);
        if (total > 0) text(":", x + 2 * digit_width);
    };
    const int seconds = frames / rate;
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    field(hours, hours, hours_x);
    field(minutes % 60, minutes, minutes_x);
    text(std::to_string(seconds % 60), seconds_x);
}

}  // namespace pellavint
