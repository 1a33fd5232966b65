// The prologue (S_Game1): the heat, the strange sea and the first fight.
#include "story/screenplay.h"
#include "story/scripts/shared_lines.h"

// clang-format off
namespace story {

namespace {

using enum Pic;
using namespace lines;

// Route 1, the Octopus: the Clione, maddened by the heat, picks a fight.
Route Octopus() {
  Screenplay p;
  /* 0 */ p.Narrate(kHereIsTheSea);
  /* 1 */ p.Narrate(kEveryoneLivesHappily);
  /* 2 */ p.Narrate(kOrSoItShouldHaveBeen);
          p.Enter(oct1, 20).Enter(clione3, 510);
  /* 3 */ p.Show(Say(kClione, "・・・・・・"), BigRow(320, "暑い!!"));
  /* 4 */ p.Mark(sweat, 80).Say(kOctopus, "うわっ！　おどかさないでよ！");
  /* 5 */ p.Say(kClione, "だって、とっても暑いんだよ♪");
  /* 6 */ p.Mark(sweat, 80).Say(kOctopus, "たしかに最近、暑くてたまらないけど・・・");
  /* 7 */ p.Mark(ikari, 540).Say(kClione, "暑いのはタコすけが暑苦しいからだよ♪");
  /* 8 */ p.Mark(ikari, 80).Say(kOctopus, "むちゃくちゃだよ！　おいらのせいじゃない！");
  /* 9 */ p.Mark(ikari, 540).Say(kClione, "うるさーい！　勝負だよ、ぶっとばす！");
  /*10 */ return p.End();
}

// Route 2, the Clione: in love with the Squid, she sees the Wooper talking to him.
Route Clione() {
  Screenplay p;
          p.Enter(ika2, 390).Enter(clione3, 20);
  /* 0 */ p.Say(kSquid, "フッ・・・");
  /* 1 */ p.Say(kClione, "イカクン、今日もかっこいいよ♪");
          // The Wooper joins them, and from here the Squid is drawn over both.
          p.Enter(wooper1, 510).BringToFront(ika2);
  /* 2 */ p.Say(kWooper, "イカクン、あのねぇ・・・ごにょごにょ");
  /* 3 */ p.Mark(ikari, 80).Say(kClione, "イカクンがほかの女の子としゃべってる！",
                                          "あの子、ぜったいぶっとばす！");
          p.Leave(ika2);
  /* 4 */ p.Say(kClione, "ちょっとそこのあなた！　勝負だよ♪");
  /* 5 */ p.Mark(shock, 540).Say(kWooper, "ひゃあぁぁ！？");
  /* 6 */ return p.End();
}

// Route 3, the Wooper: the Octopus has gone mad; she proposes a blunt cure.
Route Wooper() {
  Screenplay p;
          p.Enter(oct1, 510).Enter(ika2, 120).Enter(clione3, 240);
  /* 0 */ p.Show(Say(kOctopus, "ｸﾞｵｵｵｵｫｫ!!").Big());
  /* 1 */ p.Say(kClione, "きゃあ！　タコすけ、どうしたの！？");
          p.Enter(wooper1, 20);
          // Her greeting is in brackets rather than after a colon.
  /* 2 */ p.Show(AsWritten("ウーパーちゃん「おはよぉ～。みんな、どうしたのぉ？」"));
  /* 3 */ p.Say(kClione, "見てわからないの！？",
                         "タコすけの様子がおかしいんだよ！",
                         "いったい何があったの！？");
  /* 4 */ p.Say(kWooper, "うーん、じゃあねぇ・・・",
                         "頭を一発、ガツンとやってみようよぉ");
  /* 5 */ p.Mark(shock, 150).Mark(shock, 270).Say(kClione & kSquidInHiragana, "え？");
  /* 6 */ p.Say(kWooper, "力仕事は男の子のお仕事だよぉ",
                         "イカクン、おねがいねぇ");
          p.Becomes(ika2, ika6).Becomes(clione3, clione6);
  /* 7 */ p.Mark(sweat, 150).Say(kSquid, "・・・先にキミの頭をなぐりたいんだが");
  /* 8 */ p.Say(kWooper, "やらないなら、わたしがやるよぉ");
  /* 9 */ p.Show(Say(kClione, "ちょ、ちょっと待っ――"),
                 Say(kWooper, "タコすけくん、歯をくいしばってねぇ～"));
  /*10 */ return p.End();
}

// Route 4, the Squid: asking around about the changing sea when the jealous
// Clione bursts in.
Route Squid() {
  Screenplay p({.rowGap = 25});
  /* 0 */ p.Narrate(kHereIsTheSea);
  /* 1 */ p.Narrate(kEveryoneLivesHappily);
  /* 2 */ p.Narrate(kOrSoItShouldHaveBeen);
          p.Enter(ika2, 20).Enter(wooper1, 510);
  /* 3 */ p.Show(SquidYouNoticedTooTheSeaIsStrange());
  /* 4 */ p.Say(kWooper, "うん。海の水も、みんなも、",
                         "少しずつ変わってきてるんだよぉ");
  /* 5 */ p.Say(kSquid, "くわしく聞かせてくれないか。",
                        "今、みんなの話を集めているんだ");
  /* 6 */ p.Say(kWooper, "",
                         "海の水がだんだんあったかくなってるし、",
                         "もっと困るのは、潮の流れが変わって",
                         "ごはんがなかなか見つからな");
  /* 7 */ p.Narrate("《シュバーン！！》");
  /* 8 */ p.Narrate("二人のもとに、何者かが飛びこんできた！");
  /* 9 */ p.Say(kStranger, "なんでその子がイカクンとしゃべってるの！？");
          p.Enter(clione3, 265);
  /*10 */ p.Mark(ikari, 295).Say(kSquid & kWooper, "クリオネちゃん！？");
  /*11 */ p.Mark(ikari, 295).Say(kClione, "勝手にイカクンとしゃべるなんて",
                                          "ぶっとばされても文句言えないよ♪");
  /*12 */ p.Mark(ikari, 295).Say(kClione, "さあ、勝負だよ♪");
  /*13 */ p.Say(kSquid, "フッ・・・まずはボクが相手になろう");
  /*14 */ p.Say(kClione, "じゃあ、イカクンはわたしがもらうよ♪",
                         "本気でいくからね！");
  /*15 */ return p.End();
}

}  // namespace

const SceneScript& Game1Script() {
  static const SceneScript script = WithPreloads({
      .name = "S_Game1",
      .scene = scene::Game1,
      .humanPortrait = false,
      .sharedVariants = {clione6, ika6},
      .routes = {Octopus(), Clione(), Wooper(), Squid()},
  });
  return script;
}

}  // namespace story
// clang-format on
