/*
 * Keeps the wording of the message box in one constant table, where each row ties a key to its
 * text in three languages, the effect of OK and a sound. Callers look a row up by key or walk the
 * whole table. Placeholders in braces stay in the text as written here; nothing in these functions
 * fills them in. The text format is worked out separately, from the current language.
 */
#include "game/ui/Messages.h"

#include <algorithm>

namespace ivel {
namespace {

using Action = Message::Action;
using Sound = Message::Sound;

// Shared by the photo and the cartoon entry, whose rows differ only in the board that OK opens.
// The languages stand in the order Korean, Japanese, English, and a placeholder has to be spelled
// alike in all three.
constexpr Words ENTERED = {"출전 성공!\n({left}회 남음)\n지금 확인할까요?",
                           "出展成功！\n{left} 回残り.\n今すぐチェックしますか?",
                           "Successfully entered contest!\n{left} times left.\n Do you want to check right now?"};

// Two rows use this text: one leaves the game on OK, the other merely closes the box.
constexpr Words NO_NETWORK = {"네트워크 접속이 원할하지 않습니다.\n잠시후에 다시 실행해주세요.",
                              "ネットワーク接続がよくできません.\nしばらく後に再度実行してください.",
                              "Network signal is weak.\n Please restart later."};

// The caller's value is the entire message. Since it is the same in each language, the caller has
// to bring it already worded for the player.
constexpr Words AS_GIVEN = {"{a}", "{a}", "{a}"};

// A row that ends after its text gets Action::None and Sound::Warn from the defaults in Message.
// The fields are positional, so a row that wants another sound must write out its action too:
// contest_vote_succ names Action::None just to reach Sound::Vote, and the three desc_ rows do so
// to stay silent. Keys must be unique, because the lookup stops at the first match and a later
// duplicate would never be found. The order of the rows is otherwise free.
constexpr Message MESSAGES[] = {
    {"desc_stage",
     {"여기는 댄스 연습실 입니다.\n여러가지 안무를 선택한 후 댄스공연을 해보세요~",
      "ここは,ダンス練習室です.様々な振り付けを選択し,ダンスの公演をしてください.",
      "This is dance practice room.\n Choose among various dance moves, then dance at dance performance~"},
     Action::None,
     Sound::None},
    {"desc_photo",
     {"여기는 포토 스튜디오 입니다.\n다양한 포즈로 사진을 촬영 후 패션퀸에 도전해보세요~",
      "ここは,フォトスタジオです.様々なポーズで画像を撮影した後,ファッションクイーンにチャレンジしてみてください~",
      "This is photo studio.\n Aim for Doruzud Queen, after taking various poses with the camera~"},
     Action::None,
     Sound::None},
    {"desc_ingame",
     {"여기는 드레스룸 입니다.\n드레스룸에서 여러가지 스타일로 꾸며보세요~",
      "ここは,ドレスルームです.ドレスルームで様々なスタイルで飾ってみてください~",
      "This is dress room.\n Try various style~"},
     Action::None,
     Sound::None},
    {"contest_upload_succ", ENTERED, Action::ShowPhotoBoard},
    {"contest_upload_cartoon_succ", ENTERED, Action::ShowCartoonBoard},
    {"contest_upload_fail", {"출전 실패!", "出展失敗!", "Failed to enter the contest!."}},
    {"contest_upload_report",
     {"현재 출전 제한 상태입니다. 올바른 컨텐츠를 등록해주세요.",
      "現在の出展制限の状態です. 適切なコンテンツを登録してください.",
      "You are currently limited to enter the contest. Please register appropriate content."}},
    {"contest_vote_succ",
     {"투표 성공!\n더 많은 투표를 해서 보너스 출전권을\n얻어보세요~ ({n}/5)",
      "投票の成功!\n より多くの投票をしてボーナスの出場権を得てください~ ({n}/5)",
      "Successfully voted!\n Vote more and get bonus contest entrance pass~ ({n}/5)"},
     Action::None,
     Sound::Vote},
    {"contest_upload_max",
     {"오늘은 더이상 출전을 할 수 없어요\n내일 다시 도전을 하거나 더 많은\n보너스 출전권을 얻어보세요~",
      "今日はもう出場をすることができません.\n 明日もう一度挑戦するか,より多くのボーナスの出場権を得てください.",
      "You can't compete in the contest anymore for today.\n You can challenge tomorrow or get more bonus contest "
      "entrance pass."}},
    {"contest_guide_upload",
     {"더 많은 투표를 해서 보너스 출전권을 얻어보세요~", "より多く投票してボーナスの出場権を得てください.",
      "Vote more and get bonus contest entrance pass."}},
    {"contest_bonus_upload",
     {"출전권 보너스 획득 성공!\n(최대 {max}개)", "出場ボーナス獲得に成功!\n(最大 {max}個)",
      "Successfully obtained bonus contest entrance pass!\n(MAX {max})"}},
    {"contest_remove",
     {"패션퀸 출전 데이터를 삭제할까요?", "ファッションクイーン出場データを削除しますか?",
      "Do you want to erase Doruzud Queen history data?"},
     Action::RemovePhoto},
    {"cacontest_remove",
     {"카툰퀸 출전 데이터를 삭제할까요?", "カートーンクイーン出場データを削除しますか?",
      "Do you want to erase Cartoon Queen history data?"},
     Action::RemoveCartoon},
    {"dance_more",
     {"하나 이상의 댄스를 골라주세요!", "複数のダンスを選んでください!", "Please select one or more dance!"}},
    {"select_no_data", {"데이터가 부족합니다.", "データが不足しています.", "Not enough data."}},
    {"cadata_more",
     {"하나 이상의 카툰을 골라주세요!", "複数のカートーンを選んでください!", "Please select one or more cartoon!"}},
    {"cadata_rem_one",
     {"현재 카툰을 삭제할까요?", "現在のカートーンを削除しますか?", "Do you want erase current cartoon?"},
     Action::EmptyPanel},
    {"cadata_rem_all",
     {"전체 카툰을 초기화 할까요?", "全体カートーンを初期化したいですか?", "Do you want to initialize entire cartoon?"},
     Action::EmptyAllPanels},
    {"report_cartoon",
     {"이 카툰을 신고할까요?", "このカートーンを報告しますか?", "Do you want to report this cartoon?"},
     Action::ReportCartoon},
    {"report_cartoon_ok", {"신고 처리 되었습니다.", "報告処理しました.", "Successfully reported."}},
    {"report_cartoon_err1",
     {"오늘은 더이상 신고할 수 없습니다.", "今日はもう報告することができません.",
      "You can't report anymore for today."}},
    {"report_cartoon_err2",
     {"이미 신고한 카툰입니다.", "既に報告したカートーンです.", "This cartoon is already reported."}},
    {"network_err_exit", NO_NETWORK, Action::Exit},
    {"network_err_continue", NO_NETWORK},
    {"ver_err",
     {"새로운 버전으로 업데이트가 필요합니다.\n\"OK\"를 눌러서 확인해보세요.",
      "新しいバージョンにアップデートする必要があります.\n [OK]を押して確認してください.",
      "You need to update.\n Press 'OK' to check detailed information."},
     Action::Update},
    {"game_evt", AS_GIVEN},
    {"conn_resave",
     {"네트워크 접속이 원할하지 않습니다.\n다시 저장하시려면 OK를 눌러주세요.",
      "ネットワーク接続がよくできません.\n再保存するには、[OK]を押してください.",
      "Network signal is weak.\n Press 'OK' to save again."}},
    {"ready_video_star",
     {"이벤트!\n지금 동영상 광고를 끝까지 시청하시면\n100~10 별을 얻을 수 있습니다.\n지금 시청할까요?",
      "イベント!\n今の動画広告を最後まで視聴すると100~10星を得ることができます.\n今,視聴します?",
      "EVENT!\nIf you watch this video ad, you can get 100~10 Stars.\nDo you want to watch it now?"},
     Action::PlayVideo},
    {"ad_reward", {"{a} 별을 보상으로 받았습니다.", "{a} 星を補償でもらいました.", "{a} Stars was rewarded."}},
    {"ad_reward_fail",
     {"동영상 광고를 끝까지 시청하셔야 보상을 받으실 수 있습니다.",
      "動画広告を最後まで視聴しないと補償を受けることができません.",
      "You have to watch the video ad until the end to get reward."}},
    {"notice", AS_GIVEN, Action::FollowNotice},
};

} // namespace

// The span looks into the constant table, so it stays valid for the whole run and owns nothing.
std::span<const Message> messages()
{
    return MESSAGES;
}

const Message* findMessage(std::string_view key)
{
    // Compares whole keys, with case, row after row: "notice" finds the last row, while "Notice"
    // and an empty key find none.
    const auto* message = std::ranges::find(MESSAGES, key, &Message::key);
    // The end of the table is no message, so it is turned into null before a caller can read
    // through it. Any other result points into the table and must not be deleted.
    return message == std::end(MESSAGES) ? nullptr : message;
}

// The language is asked at each call, so a format that a caller has kept does not follow a later
// change of language.
TextFormat messageFormat()
{
    // Bold is for Japanese alone.
    return {.font = langFont(), .size = byLang(16.f, 12.f, 16.f), .bold = lang() == Lang::ja};
}

} // namespace ivel
