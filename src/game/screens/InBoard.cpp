/*
 * Runs the contest board as a loop of request and answer. A tap on the menu, a page, an arrow or
 * the search picks a list and page and asks BoardMgr for rows; setList then gets the rows and the
 * total and fills a fixed set of reused cards. The widgets live in _display, which build makes and
 * leave drops, while list type, page and search entry stay in the screen itself. showCartoonPopup
 * stands apart: it loads a strip picture, cuts it into panels and opens the viewer without
 * touching _display.
 */
#include "game/screens/InBoard.h"

#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ContestPictures.h"
#include "game/objects/BoardObj.h"
#include "game/screens/board/AuthorSearch.h"
#include "game/screens/board/ListMenu.h"
#include "game/screens/board/PageColumn.h"
#include "game/screens/board/StripPanels.h"
#include "game/ui/PopMsg.h"
#include "game/util/PictureLoads.h"
#include "game/util/Tap.h"

namespace ivel {

namespace {

using enum OrderType;

constexpr Point BACK_PLACE{5, 84};
constexpr Point PAGES_PLACE{76, 86};
constexpr Point CARDS_PLACE{116, 0};
constexpr Point MENU_PLACE{654, 5};
/// Clear of the main button, in the column that the open menu fills; the menu tucks it away.
constexpr Point EVENT_BUTTON_PLACE{724, 126};

constexpr Rect CARDS_VIEW{0, 0, 534, 400};
constexpr Rect CARDS_WINDOW{0, 0, 300, 480};
constexpr float CARD_STEP = 440;
constexpr float ARROW_X = 187;
constexpr float ARROW_ROOM = 48;
constexpr float ARROW_HELD_SCALE = 0.98f;

constexpr Point DEADLINE_PLACE{654, STAGE_HEIGHT - 64};
constexpr Rect DEADLINE_TEXT{42, 6, 94, 44};
constexpr Rgb DEADLINE_COLOUR = 0x5E2C7A;

bool inPhotoContest()
{
    return BoardMgr::getInstance().getDataType() == DataType::DATA_FASHION;
}

void click()
{
    SoundMgr::getInstance().playSound(SOUND_CLICK);
}

/// Hidden items count towards the scroll range, so they wait at the top.
void placeItem(DisplayObject& item, bool shown, float y)
{
    item.setVisible(shown);
    item.setY(shown ? y : 0);
}

} // namespace

// Groups the widgets of one visit, so that leave can let go of them with a single reset.
struct InBoard::Display
{
    std::shared_ptr<PageColumn> pages;
    std::shared_ptr<ScrollSprite> cardColumn;
    std::vector<std::shared_ptr<BoardObj>> cards;
    std::shared_ptr<Button> upArrow;
    std::shared_ptr<Button> downArrow;
    std::shared_ptr<ListMenu> menu;
    std::shared_ptr<AuthorSearch> search;
};

InBoard::InBoard(Game& game) : Screen(game, {"board"})
{
    BoardMgr::getInstance().init(*this);
}

InBoard::~InBoard() = default;

// The contest kind picks the background here and the heading in buildDeadline, so BoardMgr must
// hold the right data type before the board is built.
void InBoard::build()
{
    _display = std::make_unique<Display>();
    const Texture background = inPhotoContest() ? Assets::getPopup().getTexture("stageBg0000")
                                                : Assets::getCartoonView().getTexture("caBg10000");
    add<Image>(background)->setBlendMode(BlendMode::None);
    addAt<Button>(BACK_PLACE, Assets::getBoard().getTexture("backBtn0000"))->onTriggered(_visit, [this] { goBack(); });
    _display->pages = addAt<PageColumn>(PAGES_PLACE, [this](int page) {
        if (page != _nowPage)
            turnTo(page);
    });
    buildCardColumn();
    buildDeadline();
    _display->menu = addAt<ListMenu>(MENU_PLACE, [this](OrderType type) { chooseList(type); });
    _display->search = add<AuthorSearch>([this] { chooseList(ORDER_SEARCH); });
}

void InBoard::buildCardColumn()
{
    const auto makeArrow = [this](std::string_view picture, int step) {
        auto arrow = std::make_shared<Button>(Assets::getBoard().getTexture(picture));
        arrow->setX(ARROW_X);
        arrow->setScaleWhenDown(ARROW_HELD_SCALE);
        // The clamp keeps the page within 0 and _maxPage: with _maxPage at 3, a step down from
        // page 3 asks for page 3 again.
        onListButtonTap(*arrow, _visit, [this, step] { turnTo(std::clamp(_nowPage + step, 0, _maxPage)); });
        return arrow;
    };
    _display->upArrow = makeArrow("cBoardArrow0000", -1);
    _display->downArrow = makeArrow("cBoardArrow0001", 1);
    std::vector<std::shared_ptr<DisplayObject>> items{_display->upArrow, _display->downArrow};
    for (int i = 0; i < MAX_PAGE_OBJ; ++i)
        items.push_back(_display->cards.emplace_back(std::make_shared<BoardObj>(*this)));
    // Arrows and cards stay hidden until the first setList, as there are no rows to show yet.
    for (const auto& item : items)
        item->setVisible(false);

    _display->cardColumn = addAt<ScrollSprite>(CARDS_PLACE);
    _display->cardColumn->initData(
        items, {.view = CARDS_VIEW, .direction = ScrollSprite::COL, .step = 0, .clip = false, .window = CARDS_WINDOW});
    _display->cardColumn->init();
}

void InBoard::buildDeadline()
{
    const auto plate = addAt<Sprite>(DEADLINE_PLACE - Point{0, static_cast<float>(Game::adMaskY())});
    plate->add<Image>(Assets::getBoard().getTexture("cBoardTimeBg0000"));
    const char* heading = byLang(inPhotoContest() ? "패션퀸 마감\n" : "카툰퀸 마감\n", "");
    const TextFormat format{.font = langFont(), .size = 14, .color = DEADLINE_COLOUR, .bold = true};
    plate->addAt<TextField>({DEADLINE_TEXT.x, DEADLINE_TEXT.y}, DEADLINE_TEXT.width, DEADLINE_TEXT.height,
                            heading + BoardMgr::getInstance().getRankLimitTime(), format);
}

// Starts from the first page of the ORDER_TIME list, whatever the last visit showed. The cards are
// filled later, when setList is called.
void InBoard::enter()
{
    _firstView = true;
    _nowType = ORDER_TIME;
    _nowPage = 0;
    BoardMgr::getInstance().getMoreList(_nowType, 0);
    takeStarBtn();
    AdMgr::getInstance().moveAdfreeBtn(EVENT_BUTTON_PLACE, _visit);
}

void InBoard::leave()
{
    _display.reset();
}

void InBoard::goBack()
{
    SoundMgr::getInstance().stopAll();
    click();
    navigate(inPhotoContest() ? "boardToPhoto" : "boardToCartoon");
}

// The new type is not stored here: setList does that when the rows arrive, and compares it with
// the old one to see whether the list has changed. Picking the list already on show just closes
// the menu.
void InBoard::chooseList(OrderType type)
{
    click();
    _display->menu->close();
    if (type == _nowType)
        return;
    _nowPage = 0;
    BoardMgr::getInstance().getMoreList(type, 0);
}

// BoardMgr is asked by row, not by page: with ten cards to a page, page 2 starts at row 20.
void InBoard::turnTo(int page)
{
    click();
    _nowPage = page;
    BoardMgr::getInstance().getMoreList(_nowType, page * MAX_PAGE_OBJ);
}

void InBoard::setList(OrderType type, const std::vector<BoardDataPtr>& rows, int total)
{
    const bool typeChanged = std::exchange(_nowType, type) != type;
    // The last page counts from 0: totals of 0 to 10 give 0, and 11 gives 1. A total of 0 is
    // raised to 1 first, and the page column's size caps the result.
    _maxPage = std::min((std::max(total, 1) - 1) / MAX_PAGE_OBJ, PageColumn::MAX_PAGES - 1);
    _display->menu->setType(type);
    _display->pages->setPages(_maxPage, _nowPage, typeChanged);
    fillCards(rows);

    // The first list of a visit comes without a banner; later ones, be it a new page or a new
    // type, may bring one.
    if (!std::exchange(_firstView, false))
        AdMgr::getInstance().showFullBanner(AdMgr::getInstance().full_banner_prob2());
}

// Stacks the cards from the top. On page 0 they lie at 0, 440 and 880; later pages start at 48 to
// leave room for the up arrow. The down arrow goes below the last filled card.
void InBoard::fillCards(const std::vector<BoardDataPtr>& rows)
{
    _display->upArrow->setVisible(_nowPage > 0);
    float y = _nowPage > 0 ? ARROW_ROOM : 0;
    for (std::size_t i = 0; i < _display->cards.size(); ++i) {
        BoardObj& card = *_display->cards[i];
        placeItem(card, i < rows.size(), y);
        // A card is visible exactly when it has a row, so rows is not read past its end on a short
        // page. The spare cards are cleared with the empty init.
        if (card.visible()) {
            card.init(rows[i], voteStateOf(*rows[i]), _nowType == ORDER_MY_DB, _nowType == ORDER_MY_LOCAL);
            y += CARD_STEP;
        } else {
            card.init();
        }
    }
    placeItem(*_display->downArrow, _nowPage < _maxPage, y);
    // Must come after the placing, as the scroll range depends on where the items now lie.
    _display->cardColumn->update();
}

// Votes are offered in the time and vote lists, and in a search for entries still active. The
// player's own entries, known by the device id, are left out; for the rest, an index of 0 or more
// from findVote means the vote is already given.
VoteState InBoard::voteStateOf(const BoardData& entry) const
{
    const bool running =
        _nowType == ORDER_TIME || _nowType == ORDER_VOTE || (_nowType == ORDER_SEARCH && entry.activeYN);
    if (!running || entry.id == Run::state().DEVICE_ID)
        return VoteState::NoVoting;
    return BoardMgr::getInstance().findVote(entry.idx) >= 0 ? VoteState::Voted : VoteState::MayVote;
}

void InBoard::searchView(const BoardDataPtr& entry, float y)
{
    if (_nowType == ORDER_SEARCH)
        return;
    // Kept before the panel opens, so that getSearchData has the entry once the search is chosen.
    // From within a search list nothing happens.
    _searchData = entry;
    _display->search->open(entry->nick, y);
    click();
}

// In the local list the filename is itself the picture's address. Otherwise the queen's picture is
// taken for a call without a card or from the ORDER_WIN list, and the plain strip for the rest.
std::string InBoard::stripUrl(const BoardData& entry, bool fromCard) const
{
    if (fromCard && _nowType == ORDER_MY_LOCAL)
        return entry.filename;
    const bool queen = !fromCard || _nowType == ORDER_WIN;
    return contestPictureUrl(queen ? ContestPicture::QueenStrip : ContestPicture::Strip, entry.filename);
}

void InBoard::showCartoonPopup(const BoardDataPtr& entry, const std::shared_ptr<BoardObj>& card, VoteState voteState,
                               bool rem)
{
    CartoonShowing showing{.mode = CartoonShowing::Mode::TYPE_BOARD,
                           .entry = entry,
                           .card = card,
                           .voteState = voteState,
                           .removable = rem};
    // The lambda is mutable because the panels are added to its own copy of showing, which is then
    // moved into the popup. The loading sign is taken down before the outcome is looked at, so a
    // failed load does not leave it up.
    const auto show = [this, showing](const std::optional<Bitmap>& strip) mutable {
        PopMsg::getInstance().hideLoading();
        if (!strip) {
            PopMsg::getInstance().init("network_err_continue");
            return;
        }
        showing.panels = cutStrip(*strip, BoardMgr::getInstance().max_cartoon_num());
        _game.showCartoonPopup(std::move(showing));
    };
    PopMsg::getInstance().showLoading();
    // Lets go of a strip asked for earlier, so that just the latest choice opens the viewer. The
    // scope is separate from _visit, as the board need not be on screen.
    _stripLoad.clear();
    PictureLoads::getInstance().load(_stripLoad, stripUrl(*entry, card != nullptr), show);
}

} // namespace ivel
