// Lines that more than one script says word for word.
#pragma once

#include "story/screenplay.h"

namespace story::lines {

// The opening narration of the prologue (Octopus and Squid routes).
inline constexpr const char* kHereIsTheSea = "ここは海の世界";
inline constexpr const char* kEveryoneLivesHappily = "今日も海の生き物が楽しく暮らしている・・・";
inline constexpr const char* kOrSoItShouldHaveBeen = "はずでしたが・・・";

// The Squid has noticed the sea is changing (prologue, then again after the first battle).
inline Lines SquidYouNoticedTooTheSeaIsStrange() {
  return Say(kSquid, "フッ、キミも気づいていたのか。", "最近の海がおかしいことに");
}

// Someone collapses.
inline constexpr const char* kThud = "バタッ";

inline constexpr const char* kThankYouRed = "Thank you for playing";

}  // namespace story::lines
