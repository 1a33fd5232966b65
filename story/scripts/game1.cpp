// The prologue (S_Game1): the heat, the strange sea and the first fight.
#include "story/scripts/shared_lines.h"
#include "story/story_script.h"

// clang-format off
namespace story {

namespace {

using enum Pic;
using namespace lines;

// Route 1, the Octopus: the Clione, maddened by the heat, picks a fight.
Route Octopus() {
  return {.variants = {}, .steps = {
    /* 0 */ {Row(350, kHereIsTheSea)},
    /* 1 */ {Row(350, kEveryoneLivesHappily)},
    /* 2 */ {Row(350, kOrSoItShouldHaveBeen)},
    /* 3 */ {Img(oct1, 20), Img(clione3, 510),
             Row(350, "クリオネちゃん：・・・・・・"), BigRow(320, 350, "暑い!!")},
    /* 4 */ {Img(oct1, 20), Img(clione3, 510), Mark(sweat, 80),
             Row(350, "タコすけ：うわっ！　おどかさないでよ！")},
    /* 5 */ {Img(oct1, 20), Img(clione3, 510),
             Row(350, "クリオネちゃん：だって、とっても暑いんだよ♪")},
    /* 6 */ {Img(oct1, 20), Img(clione3, 510), Mark(sweat, 80),
             Row(350, "タコすけ：たしかに最近、暑くてたまらないけど・・・")},
    /* 7 */ {Img(oct1, 20), Img(clione3, 510), Mark(ikari, 540),
             Row(350, "クリオネちゃん：暑いのはタコすけが暑苦しいからだよ♪")},
    /* 8 */ {Img(oct1, 20), Img(clione3, 510), Mark(ikari, 80),
             Row(350, "タコすけ：むちゃくちゃだよ！　おいらのせいじゃない！")},
    /* 9 */ {Img(oct1, 20), Img(clione3, 510), Mark(ikari, 540),
             Row(350, "クリオネちゃん：うるさーい！　勝負だよ、ぶっとばす！")},
    /*10 */ {Img(oct1, 20), Img(clione3, 510)},
  }};
}

// Route 2, the Clione: in love with the Squid, she sees the Wooper talking to him.
Route Clione() {
  return {.variants = {}, .steps = {
    /* 0 */ {Img(ika2, 390), Img(clione3, 20),
             Row(350, "イカクン：フッ・・・")},
    /* 1 */ {Img(ika2, 390), Img(clione3, 20),
             Row(350, "クリオネちゃん：イカクン、今日もかっこいいよ♪")},
    /* 2 */ {Img(clione3, 20), Img(wooper1, 510), Img(ika2, 390),
             Row(350, "ウーパーちゃん：イカクン、あのねぇ・・・ごにょごにょ")},
    /* 3 */ {Img(clione3, 20), Img(wooper1, 510), Img(ika2, 390), Mark(ikari, 80),
             Row(350, "クリオネちゃん：イカクンがほかの女の子としゃべってる！"),
             Row(390, "　　　　　　　　あの子、ぜったいぶっとばす！")},
    /* 4 */ {Img(clione3, 20), Img(wooper1, 510),
             Row(350, "クリオネちゃん：ちょっとそこのあなた！　勝負だよ♪")},
    /* 5 */ {Img(clione3, 20), Img(wooper1, 510), Mark(shock, 540),
             Row(350, "ウーパーちゃん：ひゃあぁぁ！？")},
    /* 6 */ {Img(clione3, 20), Img(wooper1, 510)},
  }};
}

// Route 3, the Wooper: the Octopus has gone mad; she proposes a blunt cure.
Route Wooper() {
  return {.variants = {}, .steps = {
    /* 0 */ {Img(oct1, 510), Img(ika2, 120), Img(clione3, 240),
             BigRow(50, 350, "タコすけ：ｸﾞｵｵｵｵｫｫ!!")},
    /* 1 */ {Img(oct1, 510), Img(ika2, 120), Img(clione3, 240),
             Row(350, "クリオネちゃん：きゃあ！　タコすけ、どうしたの！？")},
    /* 2 */ {Img(oct1, 510), Img(ika2, 120), Img(clione3, 240), Img(wooper1, 20),
             Row(350, "ウーパーちゃん「おはよぉ～。みんな、どうしたのぉ？」")},
    /* 3 */ {Img(oct1, 510), Img(ika2, 120), Img(clione3, 240), Img(wooper1, 20),
             Row(350, "クリオネちゃん：見てわからないの！？"),
             Row(390, "　　　　　　　　タコすけの様子がおかしいんだよ！"),
             Row(430, "　　　　　　　　いったい何があったの！？")},
    /* 4 */ {Img(oct1, 510), Img(ika2, 120), Img(clione3, 240), Img(wooper1, 20),
             Row(350, "ウーパーちゃん：うーん、じゃあねぇ・・・"),
             Row(390, "　　　　　　　　頭を一発、ガツンとやってみようよぉ")},
    /* 5 */ {Img(oct1, 510), Img(ika2, 120), Img(clione3, 240), Img(wooper1, 20),
             Mark(shock, 150), Mark(shock, 270),
             Row(350, "クリオネちゃん・イカくん：え？")},
    /* 6 */ {Img(oct1, 510), Img(ika2, 120), Img(clione3, 240), Img(wooper1, 20),
             Row(350, "ウーパーちゃん：力仕事は男の子のお仕事だよぉ"),
             Row(390, "　　　　　　　　イカクン、おねがいねぇ")},
    /* 7 */ {Img(oct1, 510), Img(ika6, 120), Img(clione6, 240), Img(wooper1, 20), Mark(sweat, 150),
             Row(350, "イカクン：・・・先にキミの頭をなぐりたいんだが")},
    /* 8 */ {Img(oct1, 510), Img(ika6, 120), Img(clione6, 240), Img(wooper1, 20),
             Row(350, "ウーパーちゃん：やらないなら、わたしがやるよぉ")},
    /* 9 */ {Img(oct1, 510), Img(ika6, 120), Img(clione6, 240), Img(wooper1, 20),
             Row(350, "クリオネちゃん：ちょ、ちょっと待っ――"),
             Row(390, "ウーパーちゃん：タコすけくん、歯をくいしばってねぇ～")},
    /*10 */ {Img(oct1, 510), Img(ika6, 120), Img(clione6, 240), Img(wooper1, 20)},
  }};
}

// Route 4, the Squid: asking around about the changing sea when the jealous
// Clione bursts in. Rows 25 apart.
Route Squid() {
  return {.variants = {}, .steps = {
    /* 0 */ {Row(350, kHereIsTheSea)},
    /* 1 */ {Row(350, kEveryoneLivesHappily)},
    /* 2 */ {Row(350, kOrSoItShouldHaveBeen)},
    /* 3 */ {Img(ika2, 20), Img(wooper1, 510),
             Row(350, kSquidYouNoticedToo),
             Row(375, kSquidTheSeaIsStrange)},
    /* 4 */ {Img(ika2, 20), Img(wooper1, 510),
             Row(350, "ウーパーちゃん：うん。海の水も、みんなも、"),
             Row(375, "　　　　　　　　少しずつ変わってきてるんだよぉ")},
    /* 5 */ {Img(ika2, 20), Img(wooper1, 510),
             Row(350, "イカクン：くわしく聞かせてくれないか。"),
             Row(375, "　　　　　今、みんなの話を集めているんだ")},
    /* 6 */ {Img(ika2, 20), Img(wooper1, 510),
             Row(350, "ウーパーちゃん："),
             Row(375, "　　　　　　　　海の水がだんだんあったかくなってるし、"),
             Row(400, "　　　　　　　　もっと困るのは、潮の流れが変わって"),
             Row(425, "　　　　　　　　ごはんがなかなか見つからな")},
    /* 7 */ {Img(ika2, 20), Img(wooper1, 510),
             Row(350, "《シュバーン！！》")},
    /* 8 */ {Img(ika2, 20), Img(wooper1, 510),
             Row(350, "二人のもとに、何者かが飛びこんできた！")},
    /* 9 */ {Img(ika2, 20), Img(wooper1, 510),
             Row(350, "？？？：なんでその子がイカクンとしゃべってるの！？")},
    /*10 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265), Mark(ikari, 295),
             Row(350, "イカクン・ウーパーちゃん：クリオネちゃん！？")},
    /*11 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265), Mark(ikari, 295),
             Row(350, "クリオネちゃん：勝手にイカクンとしゃべるなんて"),
             Row(375, "　　　　　　　　ぶっとばされても文句言えないよ♪")},
    /*12 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265), Mark(ikari, 295),
             Row(350, "クリオネちゃん：さあ、勝負だよ♪")},
    /*13 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265),
             Row(350, "イカクン：フッ・・・まずはボクが相手になろう")},
    /*14 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265),
             Row(350, "クリオネちゃん：じゃあ、イカクンはわたしがもらうよ♪"),
             Row(375, "　　　　　　　　本気でいくからね！")},
    /*15 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265)},
  }};
}

}  // namespace

const SceneScript& Game1Script() {
  static const SceneScript script{
      .name = "S_Game1",
      .scene = scene::Game1,
      .humanPortrait = false,
      .sharedVariants = {clione6, ika6},
      .routes = {Octopus(), Clione(), Wooper(), Squid()},
  };
  return script;
}

}  // namespace story
// clang-format on
