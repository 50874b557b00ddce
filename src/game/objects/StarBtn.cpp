/*
 * Launches stars, turns each arrival into experience, and shows level and progress in the corner
 * star. A star moves from _pool to _flying in makeStar, and back in upExp when it arrives or in
 * destroy when the button is hidden. Touches, frame updates and the closing listener live in
 * _shown, so they last from init to destroy.
 */
#include "game/objects/StarBtn.h"

#include "engine/input/Touch.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Run.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/ExtItemMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/StarMgr.h"
#include "game/objects/StarObj.h"
#include "game/util/Effect.h"

namespace ivel {
namespace {

constexpr Point DIGIT_PLACE{23, 23};
constexpr int FIRST_POOL_SIZE = 10;
constexpr int MOST_STARS_FOR_BONUS = 10;
constexpr float BOUNCE_SCALE = 1.2f;

int withBonus(int count, int expEach)
{
    // Only stars worth 1, and at most ten of them, can be multiplied. The result is rounded up: 5
    // stars become 8, and 10 become 15.
    const bool lucky = expEach == 1 && count <= MOST_STARS_FOR_BONUS && Run::chance(StarMgr::RANDOM_MUL);
    return lucky ? static_cast<int>(std::ceil(count * 1.5)) : count;
}

} // namespace

StarBtn::StarBtn(Game& game) : _game(game)
{
    const TextureAtlas& atlas = Assets::getPopup();
    _star = addAt<Sprite>(StarObj::HOME);
    _star->add<Image>(atlas.getTexture("starBg0001"));
    _fill = _star->add<Sprite>();
    _fillArea = _fill->add<Image>(atlas.getTexture("starBg0000"))->bounds();
    _digit = _star->addAt<Clip>(DIGIT_PLACE, atlas.getTextures("starNum"));
    _digit->setTouchable(false);
    _star->centrePivot();

    _burst = add<Effect>("ParticleConfigEff1", atlas.getTexture("starPS0000"), StarObj::HOME);
    _holder = add<Sprite>();
    for (int i = 0; i < FIRST_POOL_SIZE; ++i)
        addIdleStar();
    setVisible(false);
}

void StarBtn::init()
{
    setStarBtn();
    // A second init must not register the handlers below again.
    if (visible())
        return;
    setVisible(true);
    _star->onTouch(_shown, [this](const TouchEvent& event) {
        if (event.getTouch(*_star, TouchPhase::Began))
            _game.showCustomPopup("star");
    });
    onFrame(_shown, [this] {
        for (StarObj* star : _flying)
            star->update();
    });
    // What is in flight may be a reward that the server has handed over, and will not hand over again.
    _shown.hold(Run::phone().application.closing.listen([this] { destroy(); }));
}

void StarBtn::destroy()
{
    setVisible(false);
    _shown.clear();
    // The list is emptied as it is taken over, and the stars in it are credited without a
    // celebration, even if they complete a level.
    for (StarObj* star : std::exchange(_flying, {})) {
        star->remEvent();
        BoardMgr::getInstance().incExp(star->getExp());
        _pool.push_back(star);
    }
    SaveMgr::getInstance().saveLvLocal();
}

void StarBtn::setStarBtn()
{
    const BoardMgr& board = BoardMgr::getInstance();
    // At the highest level the digit stays on its last frame.
    _digit->setCurrentFrame(std::min(board.getLevel(), BoardMgr::MAX_LEVEL - 1));

    Rect filled = _fillArea;
    // Moves the top edge down by the missing share: at 0.25 it drops by three quarters of the
    // height, and the bottom quarter stays visible. The intersection cuts off what then hangs
    // below the picture.
    filled.y += filled.height * static_cast<float>(1 - board.getExpPer());
    _fill->setClipRect(filled.intersection(_fillArea));
}

void StarBtn::makeStar(Point from, int count, double prob, int expEach)
{
    // One draw decides for the whole group: with a prob of 0.3, all its stars fly in about 30% of
    // calls, and otherwise none.
    if (!StarMgr::starsRemain() || prob < Run::draw())
        return;
    for (int index = 0, stars = withBonus(count, expEach); index < stars; ++index) {
        // The pool grows on demand: 15 stars launched from the first ten create five more, which
        // are reused later.
        if (_pool.empty())
            addIdleStar();
        _flying.push_back(_pool.front());
        _pool.pop_front();
        _flying.back()->init(expEach, from, index);
    }
    SoundMgr::getInstance().playSound(SOUND_STAR_MAKE);
}

void StarBtn::addIdleStar()
{
    _pool.push_back(_holder->add<StarObj>([this](StarObj& star) { upExp(star); }).get());
}

void StarBtn::upExp(StarObj& star)
{
    _burst->start(0.1s);
    _star->setScale(BOUNCE_SCALE);
    lifetime().tween(*_star, 0.3s, {.scale = 1, .ease = Ease::BackInOut});

    BoardMgr& board = BoardMgr::getInstance();
    // Taken before the experience is added, since the level may rise in the next call.
    const int oldLevel = board.getLevel();
    board.incExp(star.getExp());
    SaveMgr::getInstance().saveLvLocal();
    std::erase(_flying, &star);
    _pool.push_back(&star);

    if (board.getLevel() > oldLevel)
        celebrate(oldLevel, board.getLevel());
    setStarBtn();
}

void StarBtn::celebrate(int oldLevel, int newLevel)
{
    _game.showCustomPopup("star", StarOccasion::LevelUp);
    // One star can pass several levels: from 2 to 4, the new items of indices 2 and 3 are both
    // marked.
    for (int levelIndex = oldLevel; levelIndex < newLevel; ++levelIndex)
        ExtItemMgr::getInstance().setNewItem(levelIndex);
    _game.actLevelup();
}

} // namespace ivel
