#include "game/util/WordFilter.h"

#include <array>
#include <string_view>

namespace ivel {
namespace {

/// The last entries catch four of the words when their syllables are typed apart. One of them comes round again, for
/// what the cuts in between have joined.
constexpr auto STR_FILTER = std::to_array<std::string_view>(
    {"fuck",   "sex",    "섹스",   "쎅스",   "쌕스",   "색스",   "야동",   "야설",   "야사",     "포르노", "자위",
     "성교",   "성관계", "성폭행", "성추행", "강간",   "윤간",   "매춘",   "창녀",   "오르가즘", "딸딸이", "젖꼭지",
     "젖탱이", "빠구리", "떡치기", "사까시", "콘돔",   "음란",   "변태",   "자지",   "보지",     "잠지",   "불알",
     "꼬추",   "좆",     "좃",     "존나",   "졸라",   "씨발",   "시발",   "씨팔",   "시팔",     "씨바",   "씨벌",
     "쓰벌",   "씹새",   "씹년",   "씹놈",   "씹창",   "개새끼", "개새기", "개색기", "개세끼",   "개자식", "개년",
     "개놈",   "쌍년",   "쌍놈",   "썅",     "미친년", "미친놈", "병신",   "븅신",   "빙신",     "지랄",   "염병",
     "엠창",   "니미",   "느금마", "닥쳐",   "ㅅㅂ",   "ㅂㅅ",   "섹 스",  "섹.스",  "씨 발",    "씨.발",  "시 발",
     "시.발",  "병 신",  "병.신",  "씨 발"});

} // namespace

std::string filterWords(std::string text)
{
    // In UTF-8 a word's bytes can match only at the start of a character.
    for (const std::string_view word : STR_FILTER) {
        for (auto place = text.find(word); place != std::string::npos; place = text.find(word))
            text.erase(place, word.size());
    }
    return text;
}

} // namespace ivel
