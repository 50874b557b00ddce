#pragma once

#include "game/Singleton.h"
#include "game/ui/Popup.h"

#include <deque>
#include <string>
#include <variant>

namespace ivel {

class Button;
class Game;
class Image;
class TextField;
struct Message;

/// The one message box. A caller names a key of Messages.cpp; the box shows its text, and on OK does what the key asks.
/// It is also everybody's way to the loading spinner.
class PopMsg : public Popup, public Singleton<PopMsg>
{
public:
    /// An entry's idx, a panel's index or a number of stars; or a text to show.
    using Value = std::variant<int, std::string>;

    explicit PopMsg(Game& game);

    /// Shows a message at once, in place of any that is on show. `action` is a notice's.
    void init(std::string_view key, Value a = {}, std::optional<std::string> action = {});

    /// The same, but waits its turn behind the message on show.
    void reinit(std::string_view key, Value a = {}, std::optional<std::string> action = {});

    void showLoading();
    void hideLoading();

    /// The key of the message on show; empty while the box is closed.
    std::string_view key() const { return visible() ? std::string_view(_shown.key) : std::string_view{}; }

private:
    struct Request
    {
        std::string key;
        Value a;
        std::optional<std::string> action;
    };

    void show(Request request);
    void present(const Message& message);
    void confirm();
    void perform(const Message& message, const Request& request);
    void showBoard(const char* navigationId);
    void dismiss();

    Game& _game;
    std::shared_ptr<Image> _frame;
    std::shared_ptr<TextField> _text;
    std::shared_ptr<Button> _okBtn;
    std::shared_ptr<Button> _cancelBtn;
    Request _shown;
    std::deque<Request> _nextPopData;
};

} // namespace ivel
