#include "platform/draw/draw_list.h"

#include "platform/utf8.h"

namespace pellavint {
namespace {

// More than fits across the screen, so a peer's endless line costs no more than a long one.
constexpr std::size_t most_characters_drawn = 200;

}  // namespace

void DrawList::sprite(const Sprite& sprite, int frame, Point position, const SpriteStyle& style) {
    commands.emplace_back(SpriteDraw{&sprite, frame, position, style});
}

void DrawList::text(std::string_view text, Point position, const TextStyle& style) {
    const std::string_view shown = style.show_end ? last_characters(text, most_characters_drawn)
                                                  : first_characters(text, most_characters_drawn);
    commands.emplace_back(TextDraw{std::string(shown), position, style});
}

void DrawList::rectangle(Rect box, Color color) {
    commands.emplace_back(RectangleDraw{box, color});
}

void DrawList::strip(const Sprite& sprite, int frame, std::vector<Vertex> vertices) {
    commands.emplace_back(StripDraw{&sprite, frame, std::move(vertices)});
}

}  // namespace pellavint
