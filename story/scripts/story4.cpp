// The ending (S_Story4): a closing narration and the thanks, then the title.
#include <numbers>

#include "story/screenplay.h"
#include "story/scripts/shared_lines.h"

// clang-format off
namespace story {

namespace {

using enum Pic;
using namespace lines;

// The knocked-out Octopus and Squid lie on their sides, heads outwards: a
// real quarter turn each way. (The first version of this scene passed 90 and
// 270 as if they were degrees to an operation that takes radians.)
constexpr double kLyingOnRight = std::numbers::pi / 2;
constexpr double kLyingOnLeft = -std::numbers::pi / 2;

// Route 1, the Octopus: all four friends stand together. The scene loads the
// Squid's beaten pose on this route as on the Clione's, though no step shows it.
Route Octopus() {
  Screenplay p({.alsoLoaded = {ika7}});
          p.Enter(oct1, 20).Enter(clione3, 170).Enter(wooper1, 320).Enter(ika2, 470);
  /* 0 */ p.Narrate("こうして、海の平和は守られたのであった。");
  /* 1 */ p.Show(BigRow(30, "Thank you for playing!", kThanksGreen));
  /* 2 */ return p.End();
}

// Route 2, the Clione: she has beaten the Squid and loses interest in him.
Route Clione() {
  Screenplay p;
          p.Enter(clione3, 20).Enter(ika7, 510);
  /* 0 */ p.Say(kSquid, "つ、強い・・・");
          p.Leave(ika7);
  /* 1 */ p.Narrate(kThud);
  /* 2 */ p.Say(kClione, "あれれ、イカクンたおれちゃった♪");
  /* 3 */ p.Say(kClione, "弱い男の子にはきょうみないよ♪");
  /* 4 */ p.Say(kClione, "もっと強い王子さまをさがしに行こうっと♪");
  /* 5 */ p.Narrate("こうしてクリオネちゃんの大冒険がはじまる！！（？）");
  /* 6 */ p.Show(BigRow(30, kThankYouRed, kThanksRed));
  /* 7 */ return p.End();
}

// Route 3, the Wooper: the Human withdraws, and she admits she enjoyed it all.
Route Wooper() {
  Screenplay p;
          p.Enter(wooper1, 20).Enter(clione3, 170).Enter(Big2x(human, 574, 216));
  /* 0 */ p.Say(kHuman, "ぐぬぬ・・・思ったより強いではないか",
                        "今日のところは引き下がってやろう",
                        "また会おう、魚介類ども！　フハハハ！");
          p.Leave(human).Margin(30);
  /* 1 */ p.Mark(ikari, 210).Say(kClione, "なにあの捨てゼリフ、むかつく！",
                                          "今度会ったらぶっとばす！");
  /* 2 */ p.Say(kWooper, "うふふっ");
  /* 3 */ p.Say(kClione, "なに笑ってるの？");
  /* 4 */ p.Say(kWooper, "なんだか、楽しいなぁって思ってぇ");
  /* 5 */ p.Show(SayFlush(kClione, "楽しい！？　それに、いつから",
                                   "人間が黒幕だって気づいてたの？"));
  /* 6 */ p.Say(kWooper, "えっとぉ、きのうくらいかなぁ");
  /* 7 */ p.Say(kClione, "きのう！？");
  /* 8 */ p.Show(SayFlush(kWooper, "ほうっておいたほうが楽しいと思ったの",
                                   "おかげで、すっごいバトルができたし、",
                                   "みんなのヒーローにもなれたよぉ（＾▽＾）"));
  /* 9 */ p.Mark(sweat, 210).Say(kClione, "（この子、やっぱりふつうじゃない・・・）");
          p.Lineup({Big2x(oct4, 100, 246, kLyingOnRight), Big2x(ika3, 540, 246, kLyingOnLeft)});
  /*10 */ p.Narrate("ちなみにタコとイカはこの後3週間目を覚まさなかったらしい・・・");
  /*11 */ p.Show(BigRow(30, kThankYouRed, kThanksRed));
  /*12 */ return p.End();
}

// Route 4, the Squid: the Human retreats with a threat and vanishes; peace returns.
Route Squid() {
  Screenplay p;
          p.Enter(clione3, 20).Enter(ika2, 170).Enter(Big2x(human, 574, 216));
  /* 0 */ p.Say(kHuman, "ば、ばかな！？");
  /* 1 */ p.Say(kSquidInHiragana, "もうおまえの好きにはさせない");
  /* 2 */ p.Say(kClione, "みんなの海は、わたしが守るんだよ♪");
  /* 3 */ p.Say(kHuman, "ぐぬぬ・・・今日のところは引き下がろう",
                        "だが、あきらめたわけではないぞ",
                        "せいぜい震えて待つがいい！　フハハハ！");
          p.Leave(human);
  /* 4 */ p.Narrate("シュンッ！");
  /* 5 */ p.Say(Speaker{"イカクン・・・"}, "フッ、消えたか");
  /* 6 */ p.Narrate("こうして、海に平和が戻った",
                    "しかし、この平和がいつまで続くかは、だれにもわからない");
  /* 7 */ p.Narrate("彼の活躍はこれからも続く、かもしれない。");
  /* 8 */ p.Show(BigRow(30, kThankYouRed, kThanksRed));
  /* 9 */ return p.End();
}

}  // namespace

const SceneScript& Story4Script() {
  static const SceneScript script = WithPreloads({
      .name = "S_Story4",
      .scene = scene::Story4,
      .humanPortrait = false,
      .sharedVariants = {},
      .routes = {Octopus(), Clione(), Wooper(), Squid()},
  });
  return script;
}

}  // namespace story
// clang-format on
