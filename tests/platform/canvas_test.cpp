/*
 * Renders draw lists into a surface in memory and reads single pixels back. The surface is 1032 by
 * 1720 for a screen of 506 by 860, so a screen unit is 2 pixels wide and x starts after the left
 * bar. The tests give their points in screen units, and color_at() converts them.
 */
#include "platform/sdl/canvas.h"

#include <gmock/gmock.h>

namespace pellavint {
namespace {

constexpr Color red = Color::rgb(0xFF0000);
constexpr Sprite bar{{0, -2, 20, 4}, 2, [](Picture& picture, Rect box, int frame) {
                         picture.fill(box, 0, frame == 0 ? white : red);
                     }};

// A window of twice the screen's size, with bars of 10 pixels at the sides.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() {
        // SDL_ttf must be running for as long as the canvas exists. The optional lets the canvas
        // be made after TTF_Init() and dropped before TTF_Quit().
        TTF_Init();
        canvas.emplace(*surface);
        list.cameras[0].visible = true;
    }
    ~CanvasTest() override {
        canvas.reset();
        TTF_Quit();
    }

    void render() { canvas->render(list); }

    Color color_at(Point on_screen) const {
        const auto x = static_cast<int>(10 + 2 * on_screen.x);
        const auto y = static_cast<int>(2 * on_screen.y);
        return Color::rgb(static_cast<const std::uint32_t*>(surface->pixels)[y * surface->w + x]);
    }

    // The box around all that is not black.
    std::optional<Rect> ink() const {
        std::optional<Rect> box;
        // Samples one pixel per unit in the upper left 300 by 200, so ink further out goes unseen.
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 300; ++x) {
                const Rect unit{1.0 * x, 1.0 * y, 1, 1};
                if (color_at(unit.corner()) != black) box = united(box.value_or(unit), unit);
            }
        }
        return box;
    }

    Owned<SDL_Surface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 1032, 1720, 32, SDL_PIXELFORMAT_RGB888)};
    std::optional<Canvas> canvas;
    DrawList list;
};

TEST_F(CanvasTest, SpritesTakeTheirFrameTintAlphaScaleAndAngle) {
    list.sprite(bar, 1, {10, 10});
    list.sprite(bar, 0, {10, 30}, {.tint = Color::rgb(0x00FF00), .alpha = 0.5, .scale = {3, 1}});
    list.sprite(bar, 0, {100, 100}, {.angle = 90});
    list.strip(bar, 1, {{{150, 0}, {0, 0}}, {{150, 20}, {0, 1}}, {{190, 0}, {1, 0}}});
    render();
    // The bar covers x from 10 up to, but not including, 30.
    EXPECT_EQ(color_at({29, 8}), red);
    EXPECT_EQ(color_at({30, 8}), black);
    // Three times its length takes this bar to x = 70, and half of 255 over black is about 127.
    EXPECT_NEAR(color_at({69, 30}).green, 127, 2);
    EXPECT_EQ(color_at({69, 30}).red, 0);
    // Turned by 90 degrees the bar points up, from y = 100 to 80.
    EXPECT_EQ(color_at({100, 85}), white);
    EXPECT_EQ(color_at({115, 100}), black);
    EXPECT_EQ(color_at({155, 5}), red);
    EXPECT_EQ(color_at({185, 15}), black);
}

TEST_F(CanvasTest, ACameraWindowShowsItsViewAndHidesWhatIsUnderIt) {
    list.cameras[1] = {true, {0, 1000, 50, 50}, {0, 100, 100, 100}};
    list.rectangle({0, 0, 300, 300}, white);
    list.rectangle({40, 1040, 500, 500}, red);
    render();
    // The window doubles its view, so the red corner at (40, 1040) lands at 2 * 40 = 80 and 100 +
    // 2 * 40 = 180. Just before it the view is empty, and black hides the white of camera 0.
    EXPECT_EQ(color_at({79, 179}), black);
    EXPECT_EQ(color_at({80, 180}), red);
    EXPECT_EQ(color_at({100, 180}), white);
}

TEST_F(CanvasTest, TextBreaksAtANumberSignAndKeepsWithinItsClip) {
    const auto ink_of = [&](std::string_view text, TextStyle style) {
        list.commands.clear();
        style.font.size = 12;
        list.text(text, {100, 50}, style);
        render();
        return ink().value_or(Rect{});
    };
    EXPECT_GT(ink_of("H#H", {}).height, 20);
    EXPECT_LT(ink_of("H\\#H", {}).height, 14);
    EXPECT_LT(point_distance(ink_of("HHH", {.align = Align::centre}).centre(), {100, 50}), 2);

    const Rect clip{100, 50, 40, 14};
    const std::string hostile = std::string(70000, 'W') + "\xFF\xC3\x01####";
    // The union equals the clip only if no ink lies outside it.
    EXPECT_EQ(united(ink_of(hostile, {.clip = clip}), clip), clip);
    EXPECT_GT(ink_of("\xFF\xC3\xED\xA0\x80", {}).width, 0);

    const std::string ending = std::string(300, ' ') + "H";
    // From the start, the clip has room for nothing but spaces; show_end brings the H to its right
    // end.
    EXPECT_EQ(ink_of(ending, {.clip = clip}), Rect{});
    EXPECT_GT(ink_of(ending, {.clip = clip, .show_end = true}).x, 125);
}

}  // namespace
}  // namespace pellavint
