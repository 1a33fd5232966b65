// After the second battle (S_Story3): the Human shows itself. The only scene
// with moving pictures; their counter starts at 0 with the scene.
#include "story/scripts/shared_lines.h"
#include "story/story_script.h"

// clang-format off
namespace story {

namespace {

using enum Pic;
using namespace lines;

// Route 1, the Octopus: the Squid wakes up; the Human slides in from the right.
Route Octopus() {
  return {.variants = {ika7}, .steps = {
    /* 0 */ {Img(ika7, 510), Img(oct1, 20),
             Row(350, "イカクン：・・・・・・")},
    /* 1 */ {Img(oct1, 20), Img(ika2, 510),
             Row(350, "イカクン：はっ！")},
    /* 2 */ {Img(oct1, 20), Img(ika2, 510), Img(clione3, 40),
             Row(350, "クリオネちゃん：イカクン、だいじょうぶ？")},
    /* 3 */ {Img(oct1, 20), Img(ika2, 510), Img(clione3, 40),
             Row(350, "イカクン：ボクは・・・いったいどうしたんだ？")},
    /* 4 */ {Img(oct1, 20), Img(ika2, 510), Img(clione3, 40),
             Row(350, "クリオネちゃん：いきなりタコすけにおそいかかったんだよ")},
    /* 5 */ {Img(oct1, 20), Img(ika2, 510), Img(clione3, 40),
             Row(350, "イカクン：・・・なにも覚えていない")},
    /* 6 */ {Img(oct1, 20),
             Row(350, "タコすけ：二人とも、急にあばれだしたんだよなぁ")},
    /* 7 */ {Img(oct1, 20),
             Row(350, "タコすけ：まさか、だれかにあやつられてるのかな・・・")},
    // The Human slides in: centre x 703 on the first frame, 574 from the 130th.
    /* 8 */ Step({Img(oct1, 20), Big2x(human, 704, 216).Moving(Motion::HumanSlidesIn),
                  Row(350, "？？？：フフフ・・・どうも計画どおりにいかんな")},
                 CappedSlide(130)),
    /* 9 */ {Img(oct1, 20), Big2x(human, 574, 216),
             Row(350, "タコすけ：に、人間！？")},
    /*10 */ {Img(oct1, 20), Big2x(human, 574, 216),
             Row(350, "ニンゲン：特別な超音波で魚介類をあやつって"),
             Row(390, "          征服するつもりだったのだが・・・")},
    /*11 */ {Img(oct1, 20), Big2x(human, 574, 216),
             Row(350, "ニンゲン：ならば、力ずくで征服するまでだ！　フハハハ！")},
    /*12 */ {Img(oct1, 20), Big2x(human, 574, 216),
             Row(350, "タコすけ：そんなこと、おいらがさせないぞ！")},
    /*13 */ {Img(oct1, 20), Big2x(human, 574, 216)},
  }};
}

// Route 2, the Clione: she has floored the Octopus and now wants the Squid.
Route Clione() {
  return {.variants = {oct7}, .steps = {
    /* 0 */ {Img(clione3, 20), Img(oct7, 510),
             Row(350, "タコすけ：お、おいら、男の子なのに・・・")},
    /* 1 */ {Img(clione3, 20),
             Row(350, kThud)},
    /* 2 */ {Img(clione3, 20), Img(ika2, 400),
             Row(350, "クリオネちゃん：これでじゃまものはいなくなったよ♪")},
    /* 3 */ {Img(clione3, 20), Img(ika2, 400),
             Row(350, "クリオネちゃん：イカクーン♪")},
    /* 4 */ {Img(clione3, 20), Img(ika2, 510),
             Row(350, "イカクン：フッ、ボクのまわりをおそう刺客はキミだったか")},
    /* 5 */ {Img(clione3, 20), Img(ika2, 510),
             Row(350, "イカクン：ボクがねらいなら、正々堂々かかってこい")},
    /* 6 */ {Img(clione3, 20), Img(ika2, 510),
             Row(350, "クリオネちゃん：イカクンが遊んでくれるの？")},
    /* 7 */ {Img(clione3, 20), Img(ika2, 510),
             Row(350, "クリオネちゃん：やったぁ、勝負だよ♪")},
    /* 8 */ {Img(clione3, 20), Img(ika2, 510)},
  }};
}

// Route 3, the Wooper: the Octopus charges the Clione, the Wooper throws the
// Squid at him, and the Human descends from above.
Route Wooper() {
  return {.variants = {oct7}, .steps = {
    /* 0 */ {Img(clione3, 150), Img(oct7, 510),
             Row(350, "クリオネちゃん：タコすけ、だいじょうぶ？")},
    /* 1 */ {Img(clione3, 150), Img(oct7, 510),
             Row(350, "・・・・・・")},
    /* 2 */ {Img(clione3, 150), Img(oct7, 510),
             Row(350, "クリオネちゃん：ねぇ、タコすけってば！")},
    // He charges: x 517 on the first frame, 220 from the 100th.
    /* 3 */ Step({Img(clione3, 150), Img(oct1, 520).Moving(Motion::OctopusCharges),
                  Row(350, "タコすけ：ｸﾞｵｵｵｵｫｫ!!")},
                 CappedSlide(100)),
    /* 4 */ Step({Img(clione3, 150), Img(oct1, 220),
                  Row(350, "クリオネちゃん：きゃあああっ！")},
                 ResetCounter()),
    // The Squid flies in from the left and knocks him off to the right. No row.
    /* 5 */ Step({Img(clione3, 150), Img(ika2, 3).Moving(Motion::SquidFlies),
                  Img(oct1, 220).Moving(Motion::OctopusKnockedOff)},
                 Flight()),
    /* 6 */ Step({Img(clione3, 150),
                  Row(350, "クリオネちゃん：い、今のはなに・・・？")},
                 ResetCounter()),
    /* 7 */ {Img(clione3, 150), Img(wooper1, 20),
             Row(350, "ウーパーちゃん：だから言ったでしょぉ、ふつうじゃないって")},
    /* 8 */ {Img(clione3, 150), Img(wooper1, 20),
             Row(350, "ウーパーちゃん：あんまり近づいちゃだめだよぉ")},
    /* 9 */ {Img(clione3, 150), Img(wooper1, 20),
             Row(350, "クリオネちゃん：今、飛んできたのってイカクン・・・？")},
    /*10 */ {Img(clione3, 150), Img(wooper1, 20),
             Row(350, "ウーパーちゃん：投げないと間に合わなかったんだよぉ")},
    /*11 */ {Img(clione3, 150), Img(wooper1, 20), Mark(shock, 50),
             Row(350, "クリオネちゃん：（この子、容赦ない・・・）")},
    /*12 */ {Img(clione3, 150), Img(wooper1, 20),
             Row(350, "ウーパーちゃん：そろそろ黒幕さんの出番だよぉ")},
    /*13 */ {Img(clione3, 150), Img(wooper1, 20),
             Row(350, "クリオネちゃん：え？　どういうこと？")},
    // The Human comes down: centre y -103 on the first frame, 216 from the 320th.
    /*14 */ Step({Img(clione3, 150), Img(wooper1, 20),
                  Big2x(human, 574, -104).Moving(Motion::HumanDescends),
                  Row(350, "？？？：ククク・・・")},
                 CappedSlide(320)),
    /*15 */ {Img(clione3, 150), Big2x(human, 574, 216), Img(wooper1, 20),
             Row(350, "クリオネちゃん：人間がタコすけをおかしくしてたんだね！")},
    /*16 */ {Img(clione3, 150), Big2x(human, 574, 216), Img(wooper1, 20),
             Row(350, "ニンゲン：装置であやつったタコをたおすとは・・・"),
             Row(390, "　　　　　フハハハ、研究しがいのある魚介類だ！")},
    /*17 */ {Img(clione3, 150), Big2x(human, 574, 216), Img(wooper1, 20),
             Row(350, "ウーパーちゃん：よくわからないけど、おことわりだよぉ")},
    /*18 */ {Img(clione3, 150), Big2x(human, 574, 216), Img(wooper1, 20),
             Row(350, "ニンゲン：ならば、力ずくで連れて帰るまでだ！")},
    /*19 */ {Img(clione3, 150), Big2x(human, 574, 216), Img(wooper1, 20),
             Row(350, "ウーパーちゃん：そうはいかないよぉ～")},
    /*20 */ {Img(clione3, 150), Big2x(human, 574, 216), Img(wooper1, 20)},
  }};
}

// Route 4, the Squid: after beating the controlled Octopus he faces the
// Human, who takes control of the Clione. Rows 25 apart, and every step
// draws its rows before its pictures.
Route Squid() {
  return {.variants = {}, .steps = {
    /* 0 */ {Row(350, "タコすけ：うーん・・・"),
             Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500)},
    /* 1 */ {Row(350, "ウーパーちゃん：タコすけくん、だいじょうぶぅ？"),
             Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500)},
    /* 2 */ {Row(350, "タコすけ：・・・・・・"),
             Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500)},
    /* 3 */ {Row(350, "クリオネちゃん：ショックで気を失ってるだけだよ♪"),
             Row(375, "　　　　　　　　すぐに目を覚ますと思うな"),
             Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500)},
    /* 4 */ {Row(350, "ウーパーちゃん：よかったぁ～"),
             Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500)},
    /* 5 */ {Row(350, "イカクン：フッ・・・さすがに二連戦は"),
             Row(375, "　　　　　少しクラクラするな"),
             Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500)},
    /* 6 */ {Row(350, "イカクン：タコすけに、いったい何があったんだ・・・？"),
             Img(ika2, 20)},
    /* 7 */ {Row(350, "クリオネちゃん：人間がどうとか言ってたよね？"),
             Row(375, "　　　　　　　　かんたんだよ、人間をぶっとばせば"),
             Row(400, "　　　　　　　　一件落着だよ♪"),
             Img(ika2, 20), Img(clione3, 180)},
    /* 8 */ {Row(350, "イカクン：最近の海がおかしいのも、まさか・・・"),
             Img(ika2, 20), Img(clione3, 180)},
    /* 9 */ {Row(350, "???：フハハハ、魚介類にしてはなかなかやるな"),
             Img(ika2, 20), Img(clione3, 180)},
    /*10 */ {Row(350, "イカクン・クリオネちゃん：に、人間！？"),
             Img(ika2, 20), Img(wooper1, 180), Big2x(human, 574, 216)},
    /*11 */ {Row(350, "ニンゲン：まさか正気にもどるとは、計算外だったぞ"),
             Row(375, "　　　　　これほど勇敢な魚介類は"),
             Row(400, "　　　　　じつに興味深い！　フハハハ！"),
             Img(ika2, 20), Img(wooper1, 180), Big2x(human, 574, 216)},
    /*12 */ {Row(350, "クリオネちゃん：それ、どういう意味？"),
             Img(ika2, 20), Img(wooper1, 180), Big2x(human, 574, 216)},
    /*13 */ {Row(350, "ニンゲン：この装置があれば、魚介類などかんたんに"),
             Row(375, "　　　　　あやつれるのだよ。こんなふうにな！"),
             Img(ika2, 20), Img(wooper1, 180), Big2x(human, 574, 216)},
    /*14 */ {Row(350, "クリオネちゃん：きゃあああっ！"),
             Img(ika2, 20), Img(wooper1, 180), Big2x(human, 574, 216)},
    /*15 */ {Mark(ikari, 50),
             Row(350, "イカクン：人間・・・ぜったいに許さない！"),
             Img(ika2, 20), Img(wooper1, 180), Big2x(human, 574, 216)},
    /*16 */ {Row(350, "ニンゲン：魚介類ごときが人間にいどむだと？"),
             Img(ika2, 20), Img(wooper1, 180), Big2x(human, 574, 216)},
    /*17 */ {Row(350, "イカクン：フッ、ボクがおまえをたおす！"),
             Img(ika2, 20), Img(wooper1, 180), Big2x(human, 574, 216)},
    /*18 */ {},
  }};
}

}  // namespace

const SceneScript& Story3Script() {
  static const SceneScript script{
      .name = "S_Story3",
      .scene = scene::Story3,
      .humanPortrait = true,
      .sharedVariants = {},
      .routes = {Octopus(), Clione(), Wooper(), Squid()},
  };
  return script;
}

}  // namespace story
// clang-format on
