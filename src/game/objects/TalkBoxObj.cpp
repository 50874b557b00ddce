/*
 * Builds one balloon image and one text field, and refits them to a scene from a table. initData
 * picks the shape, its direction and the height of the text, then hands the words to setStr, which
 * also serves alone when only the words change.
 */
#include "game/objects/TalkBoxObj.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"
#include "game/Lang.h"
#include "game/custom/CartoonScenes.h"
#include "game/util/WordFilter.h"

namespace ivel {
namespace {

/// By shape, how far the text lies below the balloon's centre.
constexpr std::array<float, 4> TEXT_OFFSETS{-15, -5, 0, 5};
constexpr Rgb HINT_COLOR = 0x999999;
constexpr Words HINT{"말풍선을 터치해서 대사를 입력하세요.", "吹き出しをタッチしてセリフを入力してください.",
                     "Please enter the words."};

const Texture& balloonOf(int shape)
{
    return Assets::getCartoon().getTexture("caBox" + std::to_string(shape), 0);
}

} // namespace

TalkBoxObj::TalkBoxObj()
{
    _balloon = add<Image>(balloonOf(0));
    _balloon->setTouchable(false);
    const TextFormat format{.font = langFont(), .size = byLang(16.f, 14.f, 16.f), .bold = lang() == Lang::ja};
    _text = add<TextField>(TEXT_SIZE.x, TEXT_SIZE.y, "", format);
    _text->centrePivot();
}

void TalkBoxObj::initData(int scene, const std::string& str, bool flip)
{
    const CartoonScene& placement = CARTOON_SCENES.at(scene);
    _balloon->setTexture(balloonOf(placement.boxShape));
    // Shapes may differ in size, so the image takes the new texture's size before its pivot is
    // centred from it.
    _balloon->readjustSize();
    _balloon->centrePivot();
    _balloon->setScaleX(placement.boxDirection);

    // A shape outside 0 to 3 throws here, so a new shape needs its own offset.
    _text->setY(TEXT_OFFSETS.at(placement.boxShape));
    _text->setScaleX(flip ? -1 : 1);
    setStr(str);
}

void TalkBoxObj::setStr(const std::string& str)
{
    _text->setColor(str.empty() ? HINT_COLOR : BLACK);
    // The hint bypasses the filter; only words that were passed in go through it.
    _text->setText(str.empty() ? HINT.str() : filterWords(str));
}

void TalkBoxObj::setTxtVieible(bool visible)
{
    _text->setVisible(visible);
}

Point TalkBoxObj::getTxtPos() const
{
    return localToGlobal(_text->position());
}

} // namespace ivel
