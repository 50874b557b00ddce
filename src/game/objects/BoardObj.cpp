#include "game/objects/BoardObj.h"

#include "engine/display/Clip.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"
#include "game/Run.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/StarMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/ContestPictures.h"
#include "game/objects/VoteBtn.h"
#include "game/screens/InBoard.h"
#include "game/screens/board/StripPanels.h"
#include "game/ui/PopMsg.h"
#include "game/util/LoadImage.h"
#include "game/util/Tap.h"

namespace ivel {

namespace {

constexpr Point PICTURE_PLACE{14, 44};
constexpr Point WIN_MARK_PLACE{4, 38};
constexpr Point MAIN_BUTTON_PLACE{318, 362};
constexpr Point REMOVE_BUTTON_PLACE{440, 362};

constexpr Rect DATE_LINE{40, 8, 88, 34};
constexpr Rect NICK_LINE{146, 8, 214, 34};
constexpr Rect VOTES_LINE{416, 8, 102, 34};
/// Inside the title bar, and clear of the win mark.
constexpr Rect TITLE_LINE{76, 0, 354, 32};

constexpr Rgb DATE_COLOUR = 0x8A6479;
constexpr Rgb NICK_COLOUR = 0x5E2C7A;
constexpr Rgb VOTES_COLOUR = 0xC42C76;

constexpr float NICK_TAP_DISTANCE = 10;

bool inCartoonContest()
{
    return BoardMgr::getInstance().getDataType() == DataType::DATA_CARTOON;
}

std::shared_ptr<TextField> addLine(Sprite& parent, const Rect& box, Rgb colour, HAlign align)
{
    const TextFormat format{.font = langFont(),
                            .size = byLang(15.f, 13.f, 14.f),
                            .color = colour,
                            .bold = true,
                            .hAlign = align,
                            .wrap = false};
    auto line = parent.addAt<TextField>({box.x, box.y}, box.width, box.height, "", format);
    line->setTouchable(false);
    return line;
}

} // namespace

BoardObj::BoardObj(InBoard& board) : _board(board)
{
    const TextureAtlas& atlas = Assets::getBoard();
    add<Image>(atlas.getTexture("cBoardBg0000"));
    _picture = addAt<LoadImage>(PICTURE_PLACE, atlas.getTexture("defaultImg0000"));
    _picture->setTouchable(false);

    _titleBar = addAt<Sprite>(PICTURE_PLACE);
    _titleBar->setTouchable(false);
    _titleBar->add<Image>(atlas.getTexture("cBoardTitle0000"));
    _title = addLine(*_titleBar, TITLE_LINE, WHITE, HAlign::Centre);
    _winMark = addAt<Clip>(WIN_MARK_PLACE, atlas.getTextures("winMarkB"));
    _winMark->setTouchable(false);

    _date = addLine(*this, DATE_LINE, DATE_COLOUR, HAlign::Left);
    _votes = addLine(*this, VOTES_LINE, VOTES_COLOUR, HAlign::Left);
    _nick = addLine(*this, NICK_LINE, NICK_COLOUR, HAlign::Centre);
    _nick->setTouchable(true);

    _voteBtn = addAt<VoteBtn>(MAIN_BUTTON_PLACE, atlas);
    _viewBtn = addAt<Button>(MAIN_BUTTON_PLACE, atlas.getTexture(langFrame("caViewBtn")));
    _remBtn = addAt<Button>(REMOVE_BUTTON_PLACE, atlas.getTexture(langFrame("remBtn")));
}

void BoardObj::init(BoardDataPtr entry, VoteState voteState, bool rem, bool local)
{
    _filling.clear();
    _picture->unload();
    _data = std::move(entry);
    if (!_data)
        return;
    _voteType = voteState;
    _rem = rem;

    const bool cartoon = inCartoonContest();
    _date->setText(_data->regdt);
    _nick->setText(BoardData::labelledNick(_data->nick));
    _title->setText(_data->titleStr());
    _titleBar->setVisible(cartoon);
    _winMark->setCurrentFrame(cartoon ? 1 : 0);
    _winMark->setVisible(_board.getNowType() == OrderType::ORDER_WIN);
    _voteBtn->setVisible(!cartoon && voteState != VoteState::NoVoting);
    _viewBtn->setVisible(cartoon);
    _remBtn->setVisible(rem);
    showVotes();
    loadPicture(local);
    listen();
}

void BoardObj::afterVote(bool accepted)
{
    if (accepted)
        ++_data->vote;
    markVoted();
}

void BoardObj::afterVoteCartoon()
{
    if (_data)
        markVoted();
}

void BoardObj::markVoted()
{
    _voteType = VoteState::Voted;
    showVotes();
}

void BoardObj::showVotes()
{
    _votes->setText(_data->voteStr());
    _voteBtn->setVoted(_voteType == VoteState::Voted);
}

void BoardObj::loadPicture(bool local)
{
    using enum ContestPicture;
    const bool cartoon = inCartoonContest();
    if (local)
        _picture->load(_data->filename, cartoon ? std::optional(stripPanel(0)) : std::nullopt);
    else if (_board.getNowType() == OrderType::ORDER_WIN)
        _picture->load(contestPictureUrl(cartoon ? QueenThumbnail : PhotoQueen, _data->filename));
    else
        _picture->load(contestPictureUrl(cartoon ? Thumbnail : Photo, _data->filename));
}

void BoardObj::listen()
{
    onListButtonTap(*_voteBtn, _filling, [this] { vote(); });
    onListButtonTap(*_remBtn, _filling, [this] { askToRemove(); });
    onListButtonTap(*_viewBtn, _filling, [this] {
        _board.showCartoonPopup(_data, std::static_pointer_cast<BoardObj>(shared_from_this()), _voteType, _rem);
    });
    const auto search = [this](const Touch& touch) { _board.searchView(_data, touch.position.y); };
    onTap(*_nick, _filling, TapAxis::Vertical, search, NICK_TAP_DISTANCE);
}

void BoardObj::vote()
{
    if (_voteType != VoteState::MayVote)
        return;
    SoundMgr::getInstance().playSound(SOUND_CLICK);
    if (StarMgr::starsRemain())
        StarMgr::getInstance().makeStar(_voteBtn->localToGlobal({}), StarMgr::BOARD_VOTE);
    ConnectMgr::getInstance().voteData(_data->idx, {_filling, [this](bool accepted) { afterVote(accepted); }});
}

void BoardObj::askToRemove()
{
    if (_data->id == Run::state().DEVICE_ID)
        PopMsg::getInstance().init(inCartoonContest() ? "cacontest_remove" : "contest_remove", _data->idx);
}

} // namespace ivel
