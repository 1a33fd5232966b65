/*
 * Builds a fontconfig pattern from the face name, language and weight, completes it from the
 * configuration and defaults, and takes the closest match. Path, index and boldness are read from
 * that match, not from the request, so they describe the font really found.
 */
#include "platform/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform::sdl {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

std::optional<FontFile> FindFontFile(const std::string& face, bool bold) {
  if (!FcInit()) return std::nullopt;
  PatternPtr pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  if (!face.empty())
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // FcFontMatch expects both substitutions to have run on the pattern first; without them the
  // configuration's aliases and the defaults play no part.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return std::nullopt;

  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr)
    return std::nullopt;
  FontFile found;
  // The match owns this string, so it is copied before the pattern is destroyed on return.
  found.path = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) found.index = index;
  int weight = FC_WEIGHT_REGULAR;
  // A bold request that ends at a regular face (80 against 180) leaves bold false, and OpenFace
  // then adds the bold style.
  if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) == FcResultMatch)
    found.bold = weight >= FC_WEIGHT_DEMIBOLD;
  return found;
}

}  // namespace platform::sdl
