/*
 * Holds the texts for PopTip in Korean, Japanese and English, and finds them by kind. Each row of
 * TIPS joins a kind to an array of texts; findTip() returns the row, and PopTip shows its only
 * text or draws one of several. Hints that fit more than one room are defined once and copied into
 * the lists by name. The table is constant and lasts for the whole run, so a returned pointer
 * stays valid.
 */
#include "game/ui/Tips.h"

#include <algorithm>

namespace ivel {
namespace {

// An array even for one text, because a row of TIPS takes a list. With a size of 1, PopTip shows
// entry 0 without drawing.
constexpr Words GAME[] = {{"여기는 드레스룸 입니다.\n드레스룸에서 여러가지 스타일로 꾸며보세요~",
                           "ここは,ドレスルームです.\nドレスルームで様々なスタイルで飾ってみてください~",
                           "This is dress room. Try various style~"}};

constexpr Words PHOTO[] = {
    {"여기는 포토 스튜디오 입니다.\n다양한 포즈로 사진을 촬영 후 패션퀸에 도전해보세요~",
     "ここは,フォトスタジオです.\n様々なポーズで画像を撮影した後、ファッションクイーンにチャレンジしてみてください〜~",
     "This is photo studio. Aim for Doruzud Queen, after taking various poses with the camera~"}};

constexpr Words STAGE[] = {
    {"여기는 댄스 연습실 입니다.\n여러가지 안무를 선택한 후 댄스공연을 해보세요~",
     "ここは,ダンス練習室です.\n様々な振り付けを選択し,ダンスの公演をしてください〜~",
     "This is dance practice room. Choose among various dance moves, then dance at dance performance~"}};

constexpr Words CARTOON[] = {
    {"여기는 카툰방 입니다.\n나만의 카툰을 만들어 카툰퀸에 도전해보세요~",
     "ここは,カートーンの部屋です.\n自分のカートーンを作ってカートーンクイーンにチャレンジしてみてください~",
     "This is cartoon room. Create your own cartoon and challenge for Cartoon Queen~"}};

// PopTip replaces {n} with the bonus number, so each translation has to keep that mark exactly as
// it stands. A bonus of 7 turns "{n} votes" into "7 votes". The replacement is skipped for rows
// marked as hints, so this one must stay unmarked.
constexpr Words BONUS[] = {{"다른 유저들에게 {n} 표의 투표를 받았습니다~\n보너스 별 획득!",
                            "他のユーザーに {n} の表の投票をいただきました.\nボーナスの星獲得!",
                            "You have obatined {n} votes from other users. Got bonus stars!"}};

constexpr Words endStageArr[] = {
    {"콘서트를 성황리에 마쳤습니다!", "コンサートを成功に終了しました!", "You have completed the concert a success!"}};

// The hints that hold in more than one room.

constexpr Words POP_STARS = {"튀어나온 별을 톡 누르면 바로 모을 수 있어요.",
                             "飛び出した星をタップすると、すぐに集められます。",
                             "Tap the stars that pop out to collect them at once."};

// Like the hint above, this one stands in all four hint lists, so a change of wording here reaches
// every room.
constexpr Words STARS_FOR_ITEMS = {"별을 모아 레벨을 올리면 새 아이템이 열려요.",
                                   "星を集めてレベルを上げると、新しいアイテムが使えます。",
                                   "Collect stars to level up and unlock new items."};

// This hint and the next three go only into the photo and cartoon lists, the rooms whose works
// enter the contest. The count of five votes is written out in each language, so a change to that
// rule means editing all three texts.
constexpr Words VOTES_FOR_ENTRIES = {"다섯 번 투표할 때마다 사용한 출전권 하나를 돌려받아요.",
                                     "5回投票するたびに、使った出場権が1つ戻ります。",
                                     "Every fifth vote you cast wins back one of today's contest entries."};

constexpr Words OWN_ENTRIES = {"게시판에서 내가 출전한 작품만 모아 볼 수 있어요.",
                               "掲示板では、自分が出場した作品だけを見ることもできます。",
                               "The board has a list of just your own entries."};

constexpr Words STARS_FOR_VOTES = {"내 작품이 표를 받으면 보너스 별이 도착해요.",
                                   "自分の作品に票が入ると、ボーナスの星が届きます。",
                                   "Every vote for your entries brings you a bonus star."};

constexpr Words AUTHOR_SEARCH = {"게시판에서 이름을 누르면 그 친구의 작품을 모두 볼 수 있어요.",
                                 "掲示板で名前をタップすると、その人の作品をすべて見られます。",
                                 "Tap a name on the board to see all of that player's entries."};

// PopTip draws an index below the size of the list, here 0 to 8 for nine hints. Hints can
// therefore be added, removed or moved without touching other code, as long as one remains.
constexpr Words tipGameArr[] = {
    {"캐릭터를 터치하면 여러 가지 포즈를 보여줘요.", "キャラクターをタッチすると、いろいろなポーズをとります。",
     "Touch a character and she will strike a pose."},
    {"캐릭터를 끌어서 원하는 자리로 옮겨보세요.", "キャラクターをドラッグして、好きな場所に動かしましょう。",
     "Drag a character to move her wherever you like."},
    {"이름표를 누르면 그룹 이름과 인원을 바꿀 수 있어요.", "名札をタップすると、グループの名前と人数を変えられます。",
     "Tap the name plate to change your group's name and size."},
    {"무엇을 입을지 고민될 땐 랜덤 버튼을 눌러보세요.", "コーデに迷ったら、ランダムボタンを押してみましょう。",
     "Let the random button surprise you with a whole new look."},
    {"리셋 버튼을 누르면 처음부터 다시 꾸밀 수 있어요.", "リセットボタンを押すと、最初からコーデをやり直せます。",
     "The reset button lets you start an outfit afresh."},
    {"새 소식이 오면 어제의 퀸이 누구인지 확인해보세요.", "ニュースが届いたら、昨日のクイーンをチェックしましょう。",
     "When news arrives, open it to meet yesterday's queen."},
    POP_STARS,
    STARS_FOR_ITEMS,
    {"게임 목록에서 모든 게임의 별을 한눈에 볼 수 있어요.", "ゲームリストで、すべてのゲームの星をまとめて見られます。",
     "The game list shows the stars you have earned in all our games."},
};

// Mixes hints about taking, decorating and keeping a photo with those about the contest. The line
// on the daily winner is not shared, because the cartoon list names a different queen.
constexpr Words tipPhotoArr[] = {
    VOTES_FOR_ENTRIES,
    {"공유 버튼으로 멋진 사진을 친구들에게 보여주세요.", "共有ボタンで、すてきな写真を友だちに見せましょう。",
     "Show your best photos to your friends with the share button."},
    OWN_ENTRIES,
    {"매일 가장 많은 표를 받은 사진이 패션퀸이 돼요.", "毎日、いちばん票を集めた写真がファッションクイーンになります。",
     "Each day the photo with the most votes is crowned queen."},
    {"저장 버튼을 누르면 사진을 기기에 간직할 수 있어요.", "保存ボタンを押すと、写真を端末に残せます。",
     "The save button keeps a photo on your device."},
    {"의상에 잘 어울리는 배경을 골라보세요.", "コーデにぴったりの背景を選んでみましょう。",
     "Pick the background that suits your outfits best."},
    {"사진을 찍은 뒤 스티커로 예쁘게 꾸며보세요.", "写真を撮ったら、ステッカーでかわいく飾りましょう。",
     "After the shot, decorate your photo with stickers."},
    STARS_FOR_VOTES,
    POP_STARS,
    STARS_FOR_ITEMS,
    AUTHOR_SEARCH,
};

// Has none of the contest hints, since a show is not entered for votes. The limit of five dances
// is part of the first text in all three languages and has to be kept in step with the game by
// hand.
constexpr Words tipStageArr[] = {
    {"댄스를 다섯 개까지 골라 나만의 안무를 만들어보세요.", "ダンスを5つまで選んで、自分だけの振り付けを作りましょう。",
     "Choose up to five dances to make your own routine."},
    {"안무가 준비되면 시작 버튼으로 공연을 열어보세요.", "振り付けができたら、スタートボタンで公演を始めましょう。",
     "When your routine is ready, the start button opens the show."},
    {"정지 버튼을 누르면 공연을 일찍 마칠 수 있어요.", "ストップボタンを押すと、公演を途中で終えられます。",
     "The stop button ends a show early."},
    {"랜덤 버튼을 누르면 새로운 안무가 만들어져요.", "ランダムボタンを押すと、新しい振り付けができあがります。",
     "The random button makes up a new routine for you."},
    {"공연 중에 화면을 터치하면 반짝이는 효과가 나와요.", "公演中に画面をタッチすると、キラキラの演出が出ます。",
     "Touch the screen during a show to make it sparkle."},
    {"마음에 들지 않는 댄스는 안무에서 뺄 수 있어요.", "気に入らないダンスは、振り付けから外せます。",
     "You can take any dance out of your routine again."},
    {"칸을 고른 뒤 목록에서 댄스를 누르면 그 자리에 들어가요.",
     "枠を選んでリストのダンスをタップすると、その枠に入ります。",
     "Choose a slot, then tap a dance in the list to put it there."},
    POP_STARS,
    STARS_FOR_ITEMS,
};

// As with the dances, the range of one to four panels is spelt out in each language and does not
// follow any constant.
constexpr Words tipCartoonArr[] = {
    {"카툰은 한 컷부터 네 컷까지 만들 수 있어요.", "カートーンは1コマから4コマまで作れます。",
     "A cartoon can have from one to four panels."},
    {"캐릭터를 끌어서 옮기고 두 손가락으로 크기를 바꿔보세요.",
     "キャラクターはドラッグで移動、2本の指で拡大や縮小ができます。",
     "Drag the character to move her, and pinch to change her size."},
    {"말풍선과 제목을 누르면 직접 글을 쓸 수 있어요.", "吹き出しやタイトルをタップすると、文字を入力できます。",
     "Tap the talk box or the title to write your own words."},
    VOTES_FOR_ENTRIES,
    {"공유 버튼으로 내 카툰을 친구들에게 보여주세요.", "共有ボタンで、カートーンを友だちに見せましょう。",
     "Make your friends laugh by sending your cartoon with the share button."},
    OWN_ENTRIES,
    {"매일 가장 많은 표를 받은 카툰이 카툰퀸이 돼요.", "毎日、いちばん票を集めた作品がカートーンクイーンになります。",
     "Each day the cartoon with the most votes is crowned Cartoon Queen."},
    {"저장 버튼을 누르면 카툰을 기기에 간직할 수 있어요.", "保存ボタンを押すと、カートーンを端末に残せます。",
     "The save button keeps a cartoon on your device."},
    {"완성한 카툰에 스티커를 붙여 더 재미있게 꾸며보세요.",
     "できあがったカートーンは、ステッカーでもっと楽しく飾れます。", "Stickers make a finished cartoon even more fun."},
    STARS_FOR_VOTES,
    POP_STARS,
    STARS_FOR_ITEMS,
    AUTHOR_SEARCH,
};

// The first value is the kind that callers pass to PopTip::init(). "game" and "bonusExp" are also
// compared in PopTip.cpp, where they decide what confirming does, so renaming one of them means
// changing both places. Rows marked true get the hint label in front of their text.
constexpr Tip TIPS[] = {
    {"game", GAME},
    {"photo", PHOTO},
    {"stage", STAGE},
    {"cartoon", CARTOON},
    {"end_stage", endStageArr},
    {"bonusExp", BONUS},
    {"tipGame", tipGameArr, true},
    {"tipPhoto", tipPhotoArr, true},
    {"tipStage", tipStageArr, true},
    {"tipCartoon", tipCartoonArr, true},
};

} // namespace

// Looks through the rows in order for an exact match, upper and lower case included: "photo" gives
// the introduction to the studio, "tipPhoto" its list of hints. An unknown or empty kind gives
// nullptr, so the caller has to test the result.
const Tip* findTip(std::string_view kind)
{
    const auto* tip = std::ranges::find(TIPS, kind, &Tip::kind);
    // A failed search ends one past the last row, which must not be read; it becomes nullptr here.
    return tip == std::end(TIPS) ? nullptr : tip;
}

} // namespace ivel
