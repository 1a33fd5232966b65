#pragma once

#include <string>

#include "scene/scene_mgr.h"

namespace tools {

// {"frame":N,"scene":ID,"chosenCharacter":C,"score":S,"movesUsed":M,"scoreBase":X,...}
// with the running scene's own fields (a battle's board and flags) appended.
std::string StateLine(int frame, const scene::SceneMgr& manager);

}  // namespace tools
