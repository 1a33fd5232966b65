// After the second battle (S_Story3): the Human shows itself. The only scene
// with moving pictures; their counter starts at 0 with the scene.
#include "story/screenplay.h"
#include "story/scripts/shared_lines.h"

// clang-format off
namespace story {

namespace {

using enum Pic;
using namespace lines;

// Route 1, the Octopus: the Squid wakes up; the Human slides in from the right.
Route Octopus() {
  Screenplay p;
          p.Enter(ika7, 510).Enter(oct1, 20);
  /* 0 */ p.Say(kSquid, "・・・・・・");
          // He comes to, and is drawn after the Octopus from now on.
          p.Leave(ika7).Enter(ika2, 510);
  /* 1 */ p.Say(kSquid, "はっ！");
          p.Enter(clione3, 40);
  /* 2 */ p.Say(kClione, "イカクン、だいじょうぶ？");
  /* 3 */ p.Say(kSquid, "ボクは・・・いったいどうしたんだ？");
  /* 4 */ p.Say(kClione, "いきなりタコすけにおそいかかったんだよ");
  /* 5 */ p.Say(kSquid, "・・・なにも覚えていない");
          p.Leave(ika2).Leave(clione3);
  /* 6 */ p.Say(kOctopus, "二人とも、急にあばれだしたんだよなぁ");
  /* 7 */ p.Say(kOctopus, "まさか、だれかにあやつられてるのかな・・・");
          // The Human slides in: centre x 703 on the first frame, 574 from the 130th.
          p.Enter(Big2x(human, 574, 216));
  /* 8 */ p.Animate(human, Motion::HumanSlidesIn).Clock(CappedSlide(130))
           .Say(kStranger, "フフフ・・・どうも計画どおりにいかんな");
  /* 9 */ p.Say(kOctopus, "に、人間！？");
          // His second row is indented with ten half-width spaces.
  /*10 */ p.Show(SayFlush(kHuman, "特別な超音波で魚介類をあやつって",
                                  "          征服するつもりだったのだが・・・"));
  /*11 */ p.Say(kHuman, "ならば、力ずくで征服するまでだ！　フハハハ！");
  /*12 */ p.Say(kOctopus, "そんなこと、おいらがさせないぞ！");
  /*13 */ return p.End();
}

// Route 2, the Clione: she has floored the Octopus and now wants the Squid.
Route Clione() {
  Screenplay p;
          p.Enter(clione3, 20).Enter(oct7, 510);
  /* 0 */ p.Say(kOctopus, "お、おいら、男の子なのに・・・");
          p.Leave(oct7);
  /* 1 */ p.Narrate(kThud);
          p.Enter(ika2, 400);
  /* 2 */ p.Say(kClione, "これでじゃまものはいなくなったよ♪");
  /* 3 */ p.Say(kClione, "イカクーン♪");
          p.Move(ika2, 510);
  /* 4 */ p.Say(kSquid, "フッ、ボクのまわりをおそう刺客はキミだったか");
  /* 5 */ p.Say(kSquid, "ボクがねらいなら、正々堂々かかってこい");
  /* 6 */ p.Say(kClione, "イカクンが遊んでくれるの？");
  /* 7 */ p.Say(kClione, "やったぁ、勝負だよ♪");
  /* 8 */ return p.End();
}

// Route 3, the Wooper: the Octopus charges the Clione, the Wooper throws the
// Squid at him, and the Human descends from above.
Route Wooper() {
  Screenplay p;
          p.Enter(clione3, 150).Enter(oct7, 510);
  /* 0 */ p.Say(kClione, "タコすけ、だいじょうぶ？");
  /* 1 */ p.Narrate("・・・・・・");
  /* 2 */ p.Say(kClione, "ねぇ、タコすけってば！");
          // He charges: x 517 on the first frame, 220 from the 100th.
          p.Leave(oct7).Enter(oct1, 220);
  /* 3 */ p.Animate(oct1, Motion::OctopusCharges).Clock(CappedSlide(100))
           .Say(kOctopus, "ｸﾞｵｵｵｵｫｫ!!");
  /* 4 */ p.Clock(ResetCounter()).Say(kClione, "きゃあああっ！");
          // The Squid flies in from the left, drawn under the Octopus, and
          // knocks him off to the right. No row.
          p.Enter(ika2, 3).BringToFront(oct1);
  /* 5 */ p.Animate(ika2, Motion::SquidFlies).Animate(oct1, Motion::OctopusKnockedOff)
           .Clock(Flight()).Show();
          p.Leave(ika2).Leave(oct1);
  /* 6 */ p.Clock(ResetCounter()).Say(kClione, "い、今のはなに・・・？");
          p.Enter(wooper1, 20);
  /* 7 */ p.Say(kWooper, "だから言ったでしょぉ、ふつうじゃないって");
  /* 8 */ p.Say(kWooper, "あんまり近づいちゃだめだよぉ");
  /* 9 */ p.Say(kClione, "今、飛んできたのってイカクン・・・？");
  /*10 */ p.Say(kWooper, "投げないと間に合わなかったんだよぉ");
  /*11 */ p.Mark(shock, 50).Say(kClione, "（この子、容赦ない・・・）");
  /*12 */ p.Say(kWooper, "そろそろ黒幕さんの出番だよぉ");
  /*13 */ p.Say(kClione, "え？　どういうこと？");
          // The Human comes down: centre y -103 on the first frame, 216 from the 320th.
          p.Enter(Big2x(human, 574, 216));
  /*14 */ p.Animate(human, Motion::HumanDescends).Clock(CappedSlide(320))
           .Say(kStranger, "ククク・・・");
          // Landed, he stands behind the Wooper.
          p.BringToFront(wooper1);
  /*15 */ p.Say(kClione, "人間がタコすけをおかしくしてたんだね！");
  /*16 */ p.Say(kHuman, "装置であやつったタコをたおすとは・・・",
                        "フハハハ、研究しがいのある魚介類だ！");
  /*17 */ p.Say(kWooper, "よくわからないけど、おことわりだよぉ");
  /*18 */ p.Say(kHuman, "ならば、力ずくで連れて帰るまでだ！");
  /*19 */ p.Say(kWooper, "そうはいかないよぉ～");
  /*20 */ return p.End();
}

// Route 4, the Squid: after beating the controlled Octopus he faces the
// Human, who takes control of the Clione.
Route Squid() {
  Screenplay p({.rowGap = 25, .layering = Layering::PicturesOverText});
          p.Enter(ika2, 20).Enter(wooper1, 180).Enter(clione3, 340).Enter(oct1, 500);
  /* 0 */ p.Say(kOctopus, "うーん・・・");
  /* 1 */ p.Say(kWooper, "タコすけくん、だいじょうぶぅ？");
  /* 2 */ p.Say(kOctopus, "・・・・・・");
  /* 3 */ p.Say(kClione, "ショックで気を失ってるだけだよ♪",
                         "すぐに目を覚ますと思うな");
  /* 4 */ p.Say(kWooper, "よかったぁ～");
  /* 5 */ p.Say(kSquid, "フッ・・・さすがに二連戦は",
                        "少しクラクラするな");
          p.Leave(wooper1).Leave(clione3).Leave(oct1);
  /* 6 */ p.Say(kSquid, "タコすけに、いったい何があったんだ・・・？");
          p.Enter(clione3, 180);
  /* 7 */ p.Say(kClione, "人間がどうとか言ってたよね？",
                         "かんたんだよ、人間をぶっとばせば",
                         "一件落着だよ♪");
  /* 8 */ p.Say(kSquid, "最近の海がおかしいのも、まさか・・・");
  /* 9 */ p.Say(Speaker{"???"}, "フハハハ、魚介類にしてはなかなかやるな");
          p.Leave(clione3).Enter(wooper1, 180).Enter(Big2x(human, 574, 216));
  /*10 */ p.Say(kSquid & kClione, "に、人間！？");
  /*11 */ p.Say(kHuman, "まさか正気にもどるとは、計算外だったぞ",
                        "これほど勇敢な魚介類は",
                        "じつに興味深い！　フハハハ！");
  /*12 */ p.Say(kClione, "それ、どういう意味？");
  /*13 */ p.Say(kHuman, "この装置があれば、魚介類などかんたんに",
                        "あやつれるのだよ。こんなふうにな！");
  /*14 */ p.Say(kClione, "きゃあああっ！");
  /*15 */ p.Mark(ikari, 50).Say(kSquid, "人間・・・ぜったいに許さない！");
  /*16 */ p.Say(kHuman, "魚介類ごときが人間にいどむだと？");
  /*17 */ p.Say(kSquid, "フッ、ボクがおまえをたおす！");
          p.ClearStage();
  /*18 */ return p.End();
}

}  // namespace

const SceneScript& Story3Script() {
  static const SceneScript script = WithPreloads({
      .name = "S_Story3",
      .scene = scene::Story3,
      .humanPortrait = true,
      .sharedVariants = {},
      .routes = {Octopus(), Clione(), Wooper(), Squid()},
  });
  return script;
}

}  // namespace story
// clang-format on
