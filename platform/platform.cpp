#include <cstdarg>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/backend.h"
#include "platform/checked_backend.h"

namespace platform {
namespace {

// The one installed backend, behind the rules every backend shares. The kit
// is process-wide by nature, like the window it stands for.
std::unique_ptr<CheckedBackend>& Installed() {
  static std::unique_ptr<CheckedBackend> backend;
  return backend;
}

template <typename F>
auto Forward(F&& call, decltype(call(std::declval<Backend&>())) fallback) {
  CheckedBackend* b = Installed().get();
  if (b == nullptr) return fallback;
  // A failing operation fails like any other; the frame loop goes on.
  try {
    return call(*b);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shionagi: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "shionagi: an operation of the platform failed\n");
  }
  return fallback;
}

}  // namespace

std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend) {
  auto previous = std::exchange(
      Installed(), backend ? std::make_unique<CheckedBackend>(std::move(backend)) : nullptr);
  return previous ? previous->Release() : nullptr;
}
Backend* CurrentBackend() { return Installed() ? &Installed()->inner() : nullptr; }

#define FORWARD(fallback, expr) return Forward([&](Backend& b) { return b.expr; }, fallback)

// Defined without their defaults, which the declarations hold.
#undef PLATFORM_DEFAULT
#define PLATFORM_DEFAULT(value)
#define PLATFORM_FORWARD(result, name, params, args, fallback) \
  result name params { FORWARD(fallback, name args); }
PLATFORM_OPERATIONS(PLATFORM_FORWARD)

void RunFrames(const std::function<bool()>& frame) {
  if (CheckedBackend* b = Installed().get())
    b->RunFrames(frame);
  else
    while (frame()) {
    }
}
int CanQuit() { FORWARD(1, CanQuit()); }
void GetBlendMode(int* mode, int* param) {
  const CheckedBackend* b = Installed().get();
  *mode = b != nullptr ? b->blendMode() : kBlendNone;
  *param = b != nullptr ? b->blendParam() : 0;
}
Color MakeColor(int r, int g, int b) {
  return (static_cast<Color>(r & 0xff) << 16) | (static_cast<Color>(g & 0xff) << 8) |
         static_cast<Color>(b & 0xff);
}
int DrawFormattedText(int x, int y, Color color, const char* format, ...) {
  std::array<char, 512> text{};
  va_list args;
  va_start(args, format);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  FORWARD(-1, DrawFormattedText(x, y, color, text.data()));
}
LiveCounts GetLiveCounts() { FORWARD(LiveCounts{}, GetLiveCounts()); }

}  // namespace platform
