#pragma once

#include "game/manager/NoticeData.h"
#include "game/objects/BoardData.h"
#include "game/objects/UserData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the two servers answer, as typed values. Members carry the names that they have on the wire. A missing or
// wrongly typed member reads as an empty text, an empty list, 0 for an integer and not-a-number for a real, and any
// number may arrive as a text.

namespace ivel {

/// A row of housead_list: one of the maker's games for the house banner.
struct HouseAdRow
{
    std::string code;
    std::string url;
    std::string img;
    std::string title;
    std::string title_e;
    double score = 0;
};

/// A row of admob_exit_house: an icon of the exit popup.
struct ExitIconRow
{
    std::string thumbnail;
    std::string code;
    std::string url;
};

/// A row of install_applist: another application, offered for installing or for running.
struct OfferRow
{
    bool install_reward = false;
    bool run_reward = false;
    bool enActiveYN = false;
    std::string package_name;
    int install_reward_f1 = 0;
    std::string img_glivel;
    std::string img_glivel_en;
    std::string img_run_kx;
    std::string img_run_kx_en;
    std::string install_link;
    std::string run_link;
};

struct VersionResult
{
    std::string ios_url;
    std::string more_url;
    double version = 0;
    std::vector<HouseAdRow> housead_list;
    std::string housead_path;
    int housead_time = 0;
    double housealert_prob = 0;
    bool adzel = false;
    double full_banner_prob = 0;
    double full_banner_prob2 = 0;
    std::vector<ExitIconRow> admob_exit_house;
    std::vector<OfferRow> install_applist;
    bool install_click = false; ///< Never set without an install_applist.
    int video_value_unityads = 0;
    int video_value_rew_admob = 0;
};

/// A row of new_list: one of the maker's games.
struct GameRow
{
    std::string app_id;
    bool imgYN = false;
    std::string img_k;
    std::string img_e;
    std::string img_j;
    int new_score = 0;
    std::string fcode;
    std::string thumb;
    std::string thumb_g;
    std::string title_k;
    std::string title_e;
    std::optional<int> lv; ///< The player's level in that game, merged in from lv_list.
};

/// A row of lv_list: the player's level in the game of a series code.
struct LevelRow
{
    std::string fcode;
    int lv = 0;
};

struct GameInfoResult
{
    std::optional<std::int64_t> svrtime; ///< None when the reply tells no time.
    int cnt = 0;
    BoardDataPtr queen;
    BoardDataPtr caqueen;
    std::vector<GameRow> new_list;
    std::vector<LevelRow> lv_list;
    int star_cnt = 0;
    bool adfree = false;
    std::vector<NoticeData> notice;
    int max_cartoon_num = 0;
};

struct PageResult
{
    std::vector<BoardDataPtr> rank;
    int cnt = 0;
};

/// The answer to a vote or a removal: the entry that it concerned.
struct EntryResult
{
    int idx = 0;
};

struct PlayersResult
{
    std::vector<UserData> select;
    int cnt = 0;
};

struct PairResult
{
    std::vector<BoardDataPtr> select;
    int cnt = 0;
};

struct RewardResult
{
    int upstar = 0;
    int remad = 0;
};

/// For the replies whose errcode is all that counts.
struct NoResult
{
};

template <class Result>
struct Reply
{
    bool accepted() const { return errcode == "TRUE"; }

    std::string errcode;
    std::string flag;
    Result result;
};

/// Reads a reply body; nothing when it is not a JSON object with the members info and result.
template <class Result>
std::optional<Reply<Result>> readReply(std::string_view body);

} // namespace ivel
