// A tap ends on the control that it began on; a palette cell takes one wherever the finger is lifted.

#include "AtBoard.h"
#include "engine/text/TextField.h"
#include "game/objects/PagingObj.h"
#include "game/ui/PopDeco.h"

namespace ivel::test {
namespace {

class Taps;

/// A touch that slides from a control, and what the control should have done afterwards.
struct Slide
{
    Point by;
    int done;
};

struct TapCase
{
    const char* name;
    /// Goes to the control, and answers where a touch on it begins.
    Point (*reach)(Taps&);
    /// What the control has done so far, as a number.
    int (*done)(Taps&);
    std::vector<Slide> slides;
};

void PrintTo(const TapCase& tapCase, std::ostream* out)
{
    *out << tapCase.name;
}

class Taps : public testing::WithParamInterface<TapCase>, public AtBoard
{
public:
    using AtBoard::phone;

    void slide(Point from, Point to)
    {
        phone.touch(TouchPhase::Began, from);
        phone.frames();
        phone.touch(TouchPhase::Moved, to);
        // Held still, so that a list comes to rest under the finger.
        phone.frames(3);
        phone.touch(TouchPhase::Ended, to);
        phone.wait(0.5s);
    }

    Point toCartoon()
    {
        phone.tap("cartoonBtn");
        phone.settle();
        phone.wait(2s);
        return {};
    }

    void toBoardWithTwoPages()
    {
        enterPhoto("ann", "Ann");
        for (int entry = 0; entry < 10; ++entry)
            enterPhoto("bea", "Bea");
        openBoard();
        phone.http().forget();
    }

    Rect lineOf(std::string_view words)
    {
        for (const TextField* line : phone.findAll<TextField>())
            if (line->text().starts_with(words))
                return line->globalBounds();
        ADD_FAILURE() << "no line begins with " << words;
        return {};
    }

    int panelOfBar()
    {
        const float x = phone.boundsOf("dragBarCover").centre().x - phone.boundsOf("lowThumbBg").centre().x;
        return static_cast<int>(std::lround(x / 100.5f));
    }
};

const TapCase CASES[] = {
    {"SceneThumbnail",
     [](Taps& at) {
         at.toCartoon();
         return Point{746, 40};
     },
     [](Taps& at) { return static_cast<int>(at.phone.shows("caViewBg")); },
     // Sideways into the panel, then sideways along the thumbnail.
     {{{-300, 3}, 0}, {{-20, 3}, 1}}},
    {"PanelSlot",
     [](Taps& at) {
         at.toCartoon();
         return at.phone.boundsOf("lowThumbBg", 2).centre();
     },
     [](Taps& at) { return at.panelOfBar(); },
     // Up over the panel, then up within the slot.
     {{{3, -150}, 0}, {{3, -8}, 2}}},
    {"PageButton",
     [](Taps& at) {
         at.toBoardWithTwoPages();
         return at.phone.findAll<PagingObj>().at(1)->globalBounds().centre();
     },
     [](Taps& at) { return static_cast<int>(at.phone.http().requests("\"list_").size()); },
     // Onto a card, then sideways within the button.
     {{{200, 3}, 0}, {{6, 3}, 1}}},
    {"Nick",
     [](Taps& at) {
         at.toBoardWithTwoPages();
         return at.lineOf("NICK: ").centre();
     },
     [](Taps& at) { return static_cast<int>(at.phone.shows("searchBg")); },
     // Onto the date, less than its ten units vertically, then sideways along the nick.
     {{{-150, 8}, 0}, {{10, 8}, 1}}},
    {"PaletteCell",
     [](Taps& at) {
         at.phone.tap("cameraBtn");
         at.phone.settle();
         at.phone.wait(1s);
         at.phone.tap("photoStartBtn");
         at.phone.wait(2s);
         at.phone.tap("decoBtn");
         at.phone.wait(8s);
         return at.phone.boundsOf("extIcon0000").centre();
     },
     [](Taps& at) { return static_cast<int>(at.phone.find<PopDeco>()->getDecoList().size()); },
     // Sideways off the cell, then up by five.
     {{{-120, 4}, 1}, {{0, -5}, 1}}},
};

TEST_P(Taps, CountOnlyWhereTheControlTakesThem)
{
    const Point start = GetParam().reach(*this);
    for (const Slide& move : GetParam().slides) {
        slide(start, start + move.by);
        EXPECT_EQ(GetParam().done(*this), move.done) << move.by.x << ", " << move.by.y;
    }
}

INSTANTIATE_TEST_SUITE_P(, Taps, testing::ValuesIn(CASES), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace ivel::test
