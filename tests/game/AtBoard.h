#pragma once

#include "AtHub.h"
#include "engine/picture/Codecs.h"
#include "game/events/NavigationEvent.h"
#include "game/objects/BoardObj.h"
#include "game/screens/InBoard.h"

namespace ivel::test {

/// A player in the hub, a step away from a contest that holds only what the test enters.
class AtBoard : public AtHub
{
protected:
    explicit AtBoard(PhoneOptions options = {.samples = false}) : AtHub(std::move(options)) {}

    /// Enters a photo of one colour on the server, as another phone would.
    void enterPhoto(const std::string& deviceId, const std::string& nick, Rgb colour = 0x45B9B4)
    {
        const platform::Bytes jpeg = encodeJpeg(Bitmap(506, 340, Pixel::of(colour)), 85);
        const Settings& settings = phone.options().settings;
        const auto reply =
            phone.http().fetch({.url = phone.serverUrl() + "/android/glivel/contest_upload.php",
                                .kind = platform::HttpRequest::Kind::Multipart,
                                .fields = {{"id", deviceId},
                                           {"gcode", settings.GAME_ID},
                                           {"fcode", settings.FASHION_ID},
                                           {"nick", nick},
                                           {"img", std::string(jpeg.begin(), jpeg.end()), "img", "image/jpeg"}}});
        ASSERT_TRUE(reply);
        ASSERT_EQ(Json::parse(*reply)["info"]["errcode"], "TRUE");
    }

    /// Skips the room that leads there.
    void openBoard(DataType contest = DataType::DATA_FASHION)
    {
        board().setDataType(contest);
        screen()->dispatch(NavigationEvent{"gameToBoard"});
        phone.settle();
    }

    void chooseList(int number)
    {
        phone.tap("orderMainBtn");
        phone.tap("orderBtn" + std::to_string(number));
        phone.wait(0.3s);
    }

    /// The filled cards, those that are scrolled out of sight included.
    std::vector<BoardObj*> cards()
    {
        std::vector<BoardObj*> filled;
        if (const BoardObj* one = phone.find<BoardObj>())
            for (const auto& item : one->parent()->children())
                if (auto* card = dynamic_cast<BoardObj*>(item.get()); card && card->visible())
                    filled.push_back(card);
        return filled;
    }

    /// Drags the cards up by whole cards.
    void scrollCards(int count)
    {
        for (int half = 0; half < 2 * count; ++half)
            phone.drag({250, 320}, {250, 100}, 0.2s, 0.2s);
        phone.wait(0.6s);
    }
};

} // namespace ivel::test
