#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ivel {

/// One contest entry, or one picture of a device folder. The page, the card and the strip viewer share the same
/// record, so that a vote counted by one of them shows in all.
struct BoardData
{
    BoardData(int idx, std::string id, std::string nick, std::string title, std::string filename, int vote,
              std::string_view regdt, std::string_view activeYN);

    /// The title behind a label in the player's language; an untitled entry gets the game's name.
    static std::string labelledTitle(const std::string& title);
    std::string titleStr() const { return labelledTitle(title); }
    static std::string labelledNick(const std::string& nick);
    std::string voteStr() const;

    const int idx;        ///< 0 for a picture of a device folder.
    const std::string id; ///< The author's device id.
    const std::string nick;
    const std::string title;
    const std::string filename; ///< The name on the contest server, or a device picture's file URL.
    int vote;
    const std::string regdt; ///< The day of registration, without its time.
    const bool activeYN;     ///< Whether the entry still takes votes.
};

using BoardDataPtr = std::shared_ptr<BoardData>;

} // namespace ivel
