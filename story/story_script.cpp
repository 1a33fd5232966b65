#include "story/story_script.h"

namespace story {

const char* PicPath(Pic pic) {
  switch (pic) {
    case Pic::oct1: return "img/oct1.png";
    case Pic::clione3: return "img/clione3.png";
    case Pic::wooper1: return "img/wooper1.png";
    case Pic::ika2: return "img/ika2.png";
    case Pic::human: return "img/human.png";
    case Pic::clione6: return "img/clione6.png";
    case Pic::ika6: return "img/ika6.png";
    case Pic::clione7: return "img/clione7.png";
    case Pic::wooper6: return "img/wooper6.png";
    case Pic::oct7: return "img/oct7.png";
    case Pic::ika7: return "img/ika7.png";
    case Pic::oct4: return "img/oct4.png";
    case Pic::ika3: return "img/ika3.png";
    case Pic::ikari: return "img/ikari.png";
    case Pic::sweat: return "img/sweat.png";
    case Pic::shock: return "img/shock.png";
    case Pic::kCount: break;
  }
  return "";
}

std::array<const SceneScript*, 4> AllScripts() {
  return {&Game1Script(), &Story2Script(), &Story3Script(), &Story4Script()};
}

}  // namespace story
