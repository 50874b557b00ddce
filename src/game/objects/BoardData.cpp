#include "game/objects/BoardData.h"

#include "game/Lang.h"

namespace ivel {
namespace {

constexpr Words TITLE_LABEL = {"제목: ", "タイトル: ", "Title: "};
constexpr Words NICK_LABEL = {"닉네임: ", "ニックネーム: ", "NICK: "};
constexpr Words VOTE_LABEL = {"투표수: ", "投票: ", "VOTE: "};
constexpr Words DEFAULT_TITLE = {"vu 이벨", "ファッションイベル", "Doruzud Ivel"};

/// The first ten characters, which in "2016-03-01 12:30:00" are the day.
std::string dayOf(std::string_view date)
{
    constexpr int DAY_LENGTH = 10;
    int characters = 0;
    for (std::size_t i = 0; i < date.size(); ++i) {
        const bool continuesCharacter = (static_cast<unsigned char>(date[i]) & 0xC0U) == 0x80U;
        if (!continuesCharacter && ++characters > DAY_LENGTH)
            return std::string(date.substr(0, i));
    }
    return std::string(date);
}

} // namespace

BoardData::BoardData(int idx, std::string id, std::string nick, std::string title, std::string filename, int vote,
                     std::string_view regdt, std::string_view activeYN)
    : idx(idx), id(std::move(id)), nick(std::move(nick)), title(std::move(title)), filename(std::move(filename)),
      vote(vote), regdt(dayOf(regdt)), activeYN(activeYN == "Y")
{}

std::string BoardData::labelledTitle(const std::string& title)
{
    return TITLE_LABEL.str() + (title.empty() ? DEFAULT_TITLE.str() : title);
}

std::string BoardData::labelledNick(const std::string& nick)
{
    return NICK_LABEL.str() + nick;
}

std::string BoardData::voteStr() const
{
    return VOTE_LABEL.str() + std::to_string(vote);
}

} // namespace ivel
