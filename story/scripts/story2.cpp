// After the first battle (S_Story2): the beaten one remembers nothing, and
// the trouble spreads.
#include "story/screenplay.h"
#include "story/scripts/shared_lines.h"

// clang-format off
namespace story {

namespace {

using enum Pic;
using namespace lines;

// Route 1, the Octopus: the Clione wakes up confused; then the Squid,
// controlled, attacks.
Route Octopus() {
  Screenplay p;
          // Her beaten pose lies over her standing one until she comes to.
          p.Enter(oct1, 20).Enter(clione3, 510).Enter(clione7, 510);
  /* 0 */ p.Say(kClione, "・・・・・・");
          p.Leave(clione7);
  /* 1 */ p.Say(kClione, "はっ！");
  /* 2 */ p.Say(kClione, "わたし、何してたんだっけ？");
  /* 3 */ p.Say(kOctopus, "いきなりおいらにおそいかかってきたんだよ！");
  /* 4 */ p.Say(kClione, "えー？　そんなの覚えてないよ♪");
  /* 5 */ p.Say(kOctopus, "でも・・・");
  /* 6 */ p.Narrate("そのとき、突然タコすけに攻撃するものが！");
  /* 7 */ p.Say(kOctopus, "！？！？");
          p.Leave(clione3).Enter(ika2, 510);
  /* 8 */ p.Say(kSquid, "ウオオオォォ！！");
  /* 9 */ p.Say(kOctopus, "イカクン！？　いったいどうしちゃったのさ！");
  /*10 */ p.Say(kSquid, "タコスケ、タオス・・・");
  /*11 */ p.Say(kOctopus, "やめてよ、イカクン！");
  /*12 */ return p.End();
}

// Route 2, the Clione: she turns on the Octopus for talking with the Squid.
Route Clione() {
  Screenplay p;
          p.Enter(clione3, 20).Enter(wooper6, 510);
  /* 0 */ p.Say(kWooper, "潮のお話をしてただけなのにぃ・・・");
  /* 1 */ p.Say(kWooper, "ふぇぇ・・・");
          p.Leave(wooper6).Enter(ika2, 400);
  /* 2 */ p.Say(kSquid, "フフッ・・・");
          // The Octopus comes up behind the Squid.
          p.Enter(oct1, 510).BringToFront(ika2);
  /* 3 */ p.Say(kOctopus, "イカクン、笑ってる場合じゃないよ・・・");
          p.Leave(ika2);
  /* 4 */ p.Mark(ikari, 80).Say(kClione, "イカクンが男の子とまでしゃべってる！");
  /* 5 */ p.Mark(ikari, 80).Say(kClione, "もう、みんなまとめてぶっとばす！");
  /* 6 */ p.Say(kClione, "タコすけ、勝負だよ♪");
  /* 7 */ p.Say(kOctopus, "うわあっ！？");
  /* 8 */ return p.End();
}

// Route 3, the Wooper: she has knocked the Octopus out; the Squid is appalled.
Route Wooper() {
  Screenplay p;
          p.Enter(oct7, 510).Enter(wooper1, 20);
  /* 0 */ p.Say(kOctopus, "うぅ・・・");
  /* 1 */ p.Say(kClione, "ほ、本当にやっちゃった・・・");
          p.Leave(oct7).Enter(ika2, 510);
  /* 2 */ p.Say(kWooper, "ちょっと強くなぐりすぎたかなぁ？");
  /* 3 */ p.Mark(ikari, 540).Say(kSquid, "死んでしまったらどうするんだ！");
  /* 4 */ p.Mark(ikari, 540).Say(kWooper, "だいじょうぶだよぉ。",
                                           "タコすけくん、ふつうじゃなかったもん",
                                           "ほうっておいたら、もっと危なかったよぉ");
          p.Becomes(ika2, ika6);
  /* 5 */ p.Mark(sweat, 540).Say(kSquid, "キミがこんなに変なやつだったとは・・・");
          p.Becomes(ika6, ika2);
  /* 6 */ p.Say(kWooper, "ひどいよぉ～（；＿；）");
  /* 7 */ p.Say(kSquid, "仲間を平気で傷つけるやつは許さない。",
                        "キミもなぐらせてもらうよ");
  /* 8 */ p.Say(kWooper, "女の子にそんなこと言うなんてひどぉい",
                         "わたしも、もうだまってないよぉ");
          p.Leave(ika2);
  /* 9 */ return p.End();
}

// Route 4, the Squid: he questions the Clione; the mad Octopus arrives.
Route Squid() {
  Screenplay p({.rowGap = 25});
          p.Enter(ika2, 20).Enter(wooper1, 510).Enter(clione3, 265);
  /* 0 */ p.Mark(ikari, 540).Say(kSquid, "クリオネちゃん、なんでケンカなんか売ったんだ？",
                                         "まさか、キミまで",
                                         "正気を失ってるんじゃないだろうな");
  /* 1 */ p.Say(kClione, "わたしは正気だよ♪",
                         "ウーパーちゃんにやきもちやいただけ♪");
          // His thought stands under his label, at the margin.
  /* 2 */ p.Mark(sweat, 50).Show(SayFlush(kSquid, "", "（・・・この子は昔からこうだったな）"));
  /* 3 */ p.Show(SquidYouNoticedTooTheSeaIsStrange());
  /* 4 */ p.Say(kClione, "最近、正気をなくしちゃう子が",
                         "たくさんいるみたいだよ♪");
  /* 5 */ p.Say(kWooper, "わたしはねぇ、クリオネちゃんとちがって",
                         "おかしくなった子が、ふんいきで",
                         "すぐにわかるんだよぉ");
  /* 6 */ p.Say(kSquid, "ふんいきでわかるのか？");
  /* 7 */ p.Say(kWooper, "うん。ほら、あんなふうにねぇ");
          p.Move(wooper1, 180).Move(clione3, 340).Enter(oct1, 500);
  /* 8 */ p.Say(kOctopus, "ｸﾞｩｩｩ･･･");
  /* 9 */ p.Say(kSquid & kClione, "なっ・・・！？");
  /*10 */ p.Say(kSquid, "タコすけ、どうしたんだ！？");
  /*11 */ p.Say(kOctopus, "ﾕﾙｻﾅｲ･･･");
  /*12 */ p.Say(kSquid, "いったいだれがこんなことを・・・");
  /*13 */ p.Say(kOctopus, "ﾆﾝｹﾞﾝ･･･");
  /*14 */ p.Say(kSquid, "人間が、こんなひどいことを・・・！？");
  /*15 */ p.Say(kOctopus, "オマエタチ、ミンナ、タオス");
  /*16 */ p.Say(kClione & kWooper, "ひっ・・・！");
          // The Squid steps in front of the girls, and is drawn after them.
          p.Lineup({Img(wooper1, 20), Img(clione3, 180), Img(ika2, 340), Img(oct1, 500)});
  /*17 */ p.Say(kSquid, "二人は下がって。タコすけの目はボクが覚まさせる");
          // The closing frame shows them as they stood before he stepped in.
          p.Lineup({Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500)});
  /*18 */ return p.End();
}

}  // namespace

const SceneScript& Story2Script() {
  static const SceneScript script = WithPreloads({
      .name = "S_Story2",
      .scene = scene::Story2,
      .humanPortrait = false,
      .sharedVariants = {ika6},
      .routes = {Octopus(), Clione(), Wooper(), Squid()},
  });
  return script;
}

}  // namespace story
// clang-format on
