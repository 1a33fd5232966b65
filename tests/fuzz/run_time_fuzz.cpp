// shionagi_fuzz: the game's scenes on the SDL backend (offscreen, dummy
// audio) with one file of a copy of the run-time folder broken at a time.
// Each case runs in a child process under a time limit and must end well:
// exit 0, no sanitizer report, the game back at its title, each broken file
// named at most once on stderr, and stderr of modest size.
//
//   shionagi_fuzz [--cases N] [--seed N] [--limit SECONDS] [--game-dir DIR]
//
// The first cases are fixed: files broken in ways that once crashed or hung
// the game. The rest come from a seeded mutator; a failing case prints its
// number, file and mutation, and `--seed S --first K --cases 1` runs it alone.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/recording/recording_backend.h"
#include "tests/platform/sdl_scene_runner.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// ---------------------------------------------------------------- files ----

Bytes ReadBytes(const fs::path& path) {
  // Stream buffer iterators take each byte as it is, white space included. A file that cannot be
  // opened gives an empty vector.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  // The stream is a temporary, so the file is flushed and closed by the end of this statement,
  // before a child process reads it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// PNG stores its numbers with the highest byte first: 33 becomes 00 00 00 21 in hex. There is no
// bounds check, so the caller must make sure that four bytes exist at this offset.
void PutBe32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}
// WAV stores the lowest byte first. Only width bytes are kept: 100000 (hex 186A0) written with
// width 2 becomes A0 86, which reads back as 34464.
void PutLe(Bytes& b, std::size_t at, std::uint32_t v, int width) {
  for (int i = 0; i < width; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t Be32(const Bytes& b, std::size_t at) {
  // The bytes are widened to unsigned before the shift; as a plain int, a first byte of 0x80 or
  // more would be shifted into the sign bit.
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}
std::uint32_t Le32(const Bytes& b, std::size_t at) {
  return b[at] | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
         (std::uint32_t{b[at + 3]} << 24);
}

// PNG chunks: where each starts (its length field).
std::vector<std::size_t> PngChunks(const Bytes& b) {
  std::vector<std::size_t> at;
  // The first chunk follows the 8-byte signature, and each one takes 12 bytes (length, type,
  // checksum) besides its data. A 13-byte header chunk at 8 thus puts the next chunk at 33.
  for (std::size_t p = 8; p + 12 <= b.size(); p += 12 + Be32(b, p)) {
    at.push_back(p);
    // The step is worked out in 32 bits, so a length of 0xfffffffe would wrap to a step of 10.
    // Stopping here prevents that, and the chunk with the bad length is still listed.
    if (Be32(b, p) > b.size()) break;
  }
  return at;
}
void SealPngChunk(Bytes& b, std::size_t at) {
  // The checksum covers the type and the data but not the length, and sits right after the data. A
  // chunk whose length leads past the end of the file is left as it is.
  const std::uint32_t length = Be32(b, at);
  if (at + 12 + length > b.size()) return;
  PutBe32(b, at + 8 + length, static_cast<std::uint32_t>(crc32(0, b.data() + at + 4, 4 + length)));
}
// The claimed length goes into the length field whatever the size of data, while the checksum is
// taken over the bytes really present. This lets a chunk promise more than it holds.
Bytes PngChunk(const char* type, const Bytes& data, std::uint32_t claimed) {
  Bytes c(8);
  PutBe32(c, 0, claimed);
  std::copy(type, type + 4, c.begin() + 4);
  c.insert(c.end(), data.begin(), data.end());
  const auto crc = static_cast<std::uint32_t>(crc32(0, c.data() + 4, 4 + data.size()));
  c.resize(c.size() + 4);
  PutBe32(c, c.size() - 4, crc);
  return c;
}

// WAV chunks by id: offset of the header, or npos.
std::size_t WavChunk(const Bytes& b, const char* id) {
  // Chunks begin after the 12-byte RIFF header, and data of odd length is padded by one byte: a
  // length of 5 takes 8 + 5 + 1 = 14 bytes.
  for (std::size_t p = 12; p + 8 <= b.size(); p += 8 + Le32(b, p + 4) + (Le32(b, p + 4) & 1)) {
    if (std::equal(id, id + 4, b.begin() + static_cast<std::ptrdiff_t>(p))) return p;
    // As with PNG, a length beyond the file ends the walk. The id is compared first, so a chunk
    // with such a length can still be found.
    if (Le32(b, p + 4) > b.size()) break;
  }
  return std::string::npos;
}
Bytes SmplChunk(std::uint32_t claimedLoops, std::uint32_t heldLoops, std::mt19937& rng) {
  // The size follows the loops really held: 8 bytes of chunk header, 36 of fixed fields and 24 per
  // loop. Two loops give 92 bytes and a chunk length of 84, whatever number is claimed.
  Bytes c(8 + 36 + 24 * heldLoops);
  std::copy_n("smpl", 4, c.begin());
  PutLe(c, 4, static_cast<std::uint32_t>(c.size() - 8), 4);
  PutLe(c, 8 + 28, claimedLoops, 4);
  for (std::uint32_t i = 0; i < heldLoops; ++i) {
    // Start and end are drawn separately, so a loop may end before it starts or lie beyond the
    // samples.
    PutLe(c, 8 + 36 + 24 * i + 8, rng() % 4000000, 4);
    PutLe(c, 8 + 36 + 24 * i + 12, rng() % 4000000, 4);
  }
  return c;
}
void InsertAfterHeader(Bytes& b, const Bytes& chunk, std::size_t at) {
  // An offset past the end is brought back to the end, which keeps the iterator valid.
  b.insert(b.begin() + static_cast<std::ptrdiff_t>(std::min(at, b.size())), chunk.begin(),
           chunk.end());
  // The outer RIFF size is renewed so that the inserted chunk, and what it pushed back, still
  // count as part of the file.
  if (b.size() >= 8 && std::equal(b.begin(), b.begin() + 4, "RIFF"))
    PutLe(b, 4, static_cast<std::uint32_t>(b.size() - 8), 4);
}

// ------------------------------------------------------------ mutations ----

constexpr std::uint32_t kOdd[] = {0,          1,          2,       7,          255,
                                  8193,       65535,      100000,  0x7fffffff, 0x80000000,
                                  0xfffffffe, 0xffffffff, 0x10000, 3,          1000};

struct Case {
  std::string file;  // relative to the run-time folder
  std::string how;   // the mutation, for the report
  enum Kind { Bytes_, Directory, Fifo, SymlinkLoop } kind = Bytes_;
  // Only filled for Bytes_; for the other kinds the file name alone is enough to stage the case.
  Bytes bytes;
};

using Mutation = std::function<void(Bytes&, std::mt19937&, std::string&)>;

bool IsPng(const std::string& f) { return f.ends_with(".png"); }
bool IsWav(const std::string& f) { return f.ends_with(".wav"); }

// Every choice is drawn from rng, so the same generator state and the same original give the same
// case again. Adding, removing or reordering a draw changes what existing case numbers stand for.
void Mutate(Case& c, const Bytes& original, std::mt19937& rng) {
  Bytes b = original;
  // Gives an index below n, or 0 for n = 0, where it also draws nothing. Callers that index with
  // the result must rule out an empty range themselves.
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
  auto odd = [&] { return kOdd[pick(std::size(kOdd))]; };
  // 0 to 6 have their own cases and 7 to 11 fall to the default, so five draws in twelve go to the
  // fields of the format.
  switch (rng() % 12) {
    case 0:
      // pick stays below the size, so a file that is not empty always loses at least one byte.
      b.resize(pick(b.size()));
      c.how = "cut to " + std::to_string(b.size()) + " bytes";
      break;
    case 1: {
      const int flips = 1 + static_cast<int>(rng() % 8);
      for (int i = 0; i < flips && !b.empty(); ++i) b[pick(b.size())] ^= 1u << (rng() % 8);
      c.how = std::to_string(flips) + " bits flipped";
      break;
    }
    case 2: {
      const std::size_t at = pick(b.size()), n = 1 + pick(16);
      for (std::size_t i = at; i < std::min(b.size(), at + n); ++i) b[i] = rng() & 0xff;
      c.how = "bytes overwritten at " + std::to_string(at);
      break;
    }
    case 3:
      c.kind = Case::Directory;
      c.how = "a directory";
      // Leaves before the bytes are stored: Stage makes the directory from the kind and needs no
      // content.
      return;
    case 4:
      c.kind = Case::Fifo;
      c.how = "a FIFO";
      return;
    case 5:
      c.kind = Case::SymlinkLoop;
      c.how = "a symlink loop";
      return;
    case 6:
      b.clear();
      c.how = "empty";
      break;
    default:  // the format's own fields
      if (IsPng(c.file)) {
        const auto chunks = PngChunks(b);
        if (chunks.empty()) break;
        switch (rng() % 4) {
          case 0: {
            // The signature, length and type take 16 bytes, so the width is at 16 and the height
            // at 20, and one of them is replaced. The chunk is sealed again so that the odd size
            // is not turned down for its checksum.
            PutBe32(b, 16 + 4 * pick(2), odd());
            SealPngChunk(b, 8);
            c.how =
                "header size " + std::to_string(Be32(b, 16)) + " x " + std::to_string(Be32(b, 20));
            break;
          }
          case 1: {
            const std::size_t at = chunks[pick(chunks.size())];
            // The checksum stays as it was; the new length also moves the place where a reader
            // looks for it.
            PutBe32(b, at, odd());
            c.how = "a chunk length set to " + std::to_string(Be32(b, at));
            break;
          }
          case 2: {  // inside a chunk, checksum made right again: reaches the decoder
            const std::size_t at = chunks[pick(chunks.size())];
            const std::uint32_t length = Be32(b, at);
            // A chunk without data, such as the closing one, has no byte to change.
            for (int i = 0; i < 4 && length > 0; ++i) b[at + 8 + pick(length)] ^= 1u << (rng() % 8);
            // 13 is the data length of the header chunk. Its last five bytes, after width and
            // height, hold bit depth, colour type, compression, filter and interlace.
            if (length == 13) b[at + 8 + 8 + pick(5)] = rng() & 0xff;  // header fields
            SealPngChunk(b, at);
            c.how = "chunk at " + std::to_string(at) + " changed and re-sealed";
            break;
          }
          default: {
            const std::uint32_t claimed = odd();
            // Memory stays small however much is claimed: a claim of 65535 bytes is backed by
            // 4096.
            const Bytes body(std::min<std::uint32_t>(claimed, 4096));
            const Bytes chunk = PngChunk(rng() % 2 ? "bKGD" : "tEXt", body, claimed);
            // 33 is the end of the header chunk: 8 for the signature, 12 for the chunk's own
            // fields and 13 for its data.
            b.insert(b.begin() + 33, chunk.begin(), chunk.end());
            c.how = "an ancillary chunk claiming " + std::to_string(claimed) + " bytes";
          }
        }
      } else if (IsWav(c.file)) {
        const std::size_t fmt = WavChunk(b, "fmt "), data = WavChunk(b, "data");
        if (fmt == std::string::npos) break;
        struct Field {
          const char* name;
          std::size_t offset;
          int width;
        };
        // Offsets count from the start of the chunk, so its 8-byte id and length come before the
        // first field.
        static constexpr Field kFields[] = {{"format", 8, 2},       {"channels", 10, 2},
                                            {"sample rate", 12, 4}, {"byte rate", 16, 4},
                                            {"block size", 20, 2},  {"sample size", 22, 2}};
        switch (rng() % 4) {
          // Two of the four draws share this branch, so format fields are changed twice as often
          // as the data length or the loops.
          case 0:
          case 1: {
            const Field& f = kFields[pick(std::size(kFields))];
            const std::uint32_t v = odd();
            // A two-byte field keeps only the low half, while the report shows the full number:
            // 65536 is stored as 0.
            PutLe(b, fmt + f.offset, v, f.width);
            c.how = std::string(f.name) + " set to " + std::to_string(v);
            break;
          }
          case 2:
            if (data == std::string::npos) break;
            PutLe(b, data + 4, odd(), 4);
            c.how = "data length set to " + std::to_string(Le32(b, data + 4));
            break;
          default: {
            const std::uint32_t claimed = odd(), held = static_cast<std::uint32_t>(pick(4));
            // Offset 12 is right behind the RIFF header, so the loops come before the format
            // chunk. Between 0 and 3 are really held, whatever is claimed.
            InsertAfterHeader(b, SmplChunk(claimed, held, rng), 12);
            c.how = "sample loops: " + std::to_string(claimed) + " claimed, " +
                    std::to_string(held) + " held";
          }
        }
      } else {
        const std::string junk[] = {"}",
                                    "void main() {",
                                    "#version 9999\n",
                                    "\0\0\0",
                                    "uniform sampler2D tex0[99999];",
                                    "#define a a a a\n"};
        const std::string& j = junk[pick(std::size(junk))];
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size())), j.begin(), j.end());
        c.how = "text inserted";
      }
  }
  c.bytes = std::move(b);
}

// The cases that once crashed or hung the game.
std::vector<Case> KnownCases(const fs::path& game) {
  // The position in this list is the case number that --first takes, so a new case put in the
  // middle renumbers those after it.
  std::vector<Case> cases;
  // Reads the real file, lets change alter the copy in memory and stores the result; the file on
  // disk is not written.
  auto bytes = [&](const std::string& file, std::string how, auto change) {
    Case c{file, std::move(how), Case::Bytes_, ReadBytes(game / file)};
    change(c.bytes);
    cases.push_back(std::move(c));
  };
  cases.push_back({"ShaderFiles/WaveEffectPixelShader.pso", "a directory", Case::Directory, {}});
  for (std::uint32_t side : {65535u, 100000u})
    bytes("img/title.png", "header size " + std::to_string(side), [&](Bytes& b) {
      PutBe32(b, 16, side);
      PutBe32(b, 20, side);
      SealPngChunk(b, 8);
    });
  for (std::uint32_t claimed : {2000u, 0x7fffffffu})
    bytes("img/title.png", "bKGD claiming " + std::to_string(claimed), [&](Bytes& b) {
      // The claim of 2000 is true, as 2000 bytes follow; the claim of 0x7fffffff has the same 2000
      // bytes behind it.
      const Bytes chunk = PngChunk("bKGD", Bytes(std::min(claimed, 2000u)), claimed);
      b.insert(b.begin() + 33, chunk.begin(), chunk.end());
    });
  for (const char* music : {"music/mode.wav", "music/setumei.wav"})
    bytes(music, "0 channels", [&](Bytes& b) { PutLe(b, WavChunk(b, "fmt ") + 10, 0, 2); });
  // Needed only as an argument: with no loops held, SmplChunk draws nothing from it.
  std::mt19937 rng(1);
  for (std::uint32_t loops : {0xffffffffu, 0x7fffffffu})
    bytes("music/mode.wav", "smpl claiming " + std::to_string(loops) + " loops",
          [&](Bytes& b) { InsertAfterHeader(b, SmplChunk(loops, 0, rng), 12); });
  // 43 bytes keep the signature and the header chunk, 33 in all, and 10 bytes of the next chunk,
  // fewer than the 12 that even an empty one needs.
  bytes("img/black.png", "cut to 43 bytes", [](Bytes& b) { b.resize(43); });
  bytes("img/title.png", "a chunk length past the end", [](Bytes& b) {
    const auto chunks = PngChunks(b);
    // The chunk after the header gets the size of the whole file as its length, and since it
    // starts well inside the file this must reach past the end.
    PutBe32(b, chunks.at(1), static_cast<std::uint32_t>(b.size()));
  });
  for (const char* file :
       {"img/title.png", "music/mode.wav", "ShaderFiles/WaveEffectPixelShader.pso"})
    cases.push_back({file, "a FIFO", Case::Fifo, {}});
  return cases;
}

// ------------------------------------------------------------ one case ----

// A copy of the run-time folder made of links to the real files, but for
// the one broken file.
void Stage(const fs::path& game, const fs::path& dir, const Case& c) {
  // Clears the previous case. Links are removed themselves, not followed, so the real files stay.
  fs::remove_all(dir);
  for (const char* part : {"img", "music", "ShaderFiles"}) {
    fs::create_directories(dir / part);
    // The links need absolute targets, because a relative one would be looked up from the staged
    // folder.
    for (const auto& entry : fs::directory_iterator(game / part))
      fs::create_symlink(fs::absolute(entry.path()), dir / part / entry.path().filename());
  }
  const fs::path target = dir / c.file;
  // The link must go before anything is written; otherwise WriteBytes would follow it and
  // overwrite the real file.
  fs::remove(target);
  switch (c.kind) {
    case Case::Bytes_: WriteBytes(target, c.bytes); break;
    case Case::Directory: fs::create_directory(target); break;
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait until the
    // time limit.
    case Case::Fifo: mkfifo(target.c_str(), 0644); break;
    // The target is the link's own name in the same folder, so following it leads back to itself
    // and opening fails.
    case Case::SymlinkLoop: fs::create_symlink(target.filename(), target); break;
  }
}

// Every scene that reads the run-time folder.
constexpr scene::SceneId kTour[] = {scene::Menu,    scene::Choose,  scene::Game1,   scene::Story2,
                                    scene::Story3,  scene::Story4,  scene::Game2,   scene::Action1,
                                    scene::Action2, scene::Action3, scene::Result1, scene::Result2,
                                    scene::Result3};

// Where a file is read: the character and the scenes that read it with that
// character chosen.
struct Readers {
  int character = 1;
  std::vector<scene::SceneId> scenes;
};

void Advance(scene::SceneMgr& manager, scene::SceneId id, int frames) {
  static_cast<scene::ISceneChanger&>(manager).ChangeScene(id);
  // Ends early when the platform reports no further frame, so fewer frames than asked for may run.
  for (int i = 0; i < frames && app::NextFrame(); ++i) {
    manager.Update();
    manager.Draw();
  }
}

// Learnt once, on the recording backend: a case then runs only the scenes
// that read its file, which keeps a case short.
std::map<std::string, Readers> FindReaders() {
  // Text, then character, then scenes. Every string in a record is noted, not just paths; the
  // others do no harm, because look-ups go by file name.
  std::map<std::string, std::map<int, std::set<scene::SceneId>>> seen;
  for (int character = 1; character <= 4; ++character) {
    // Input and progress are global, so both are reset to give each character the same starting
    // point.
    input::State() = {};
    game::Progress() = {};
    auto owned = std::make_unique<platform::RecordingBackend>();
    auto* backend = owned.get();
    platform::InstallBackend(std::move(owned));
    platform::PlatformInit();
    {
      // The inner block makes the manager die after PlatformEnd but before the backend is taken
      // away, so its destructor still has a backend to call.
      scene::SceneMgr manager(app::GameScenes(nullptr));
      manager.Initialize();
      game::Progress().chosenCharacter = character;
      for (scene::SceneId id : kTour) {
        Advance(manager, id, 3);
        for (const auto& record : backend->TakeRecords())
          for (const auto& [key, value] : record.fields)
            if (const auto* text = std::get_if<std::string>(&value))
              seen[*text][character].insert(id);
      }
      platform::PlatformEnd();
    }
    platform::InstallBackend(nullptr);
  }
  std::map<std::string, Readers> readers;
  for (const auto& [file, byCharacter] : seen) {
    // The map is sorted, so this is the lowest character that reads the file. If characters 2 and
    // 3 both do, the case runs as 2, with the scenes seen for 2.
    const auto& [character, scenes] = *byCharacter.begin();
    readers[file] = {character, {scenes.begin(), scenes.end()}};
  }
  return readers;
}

// In the child: the scenes that read the file, a few frames each, then back
// to the title.
int Play(const fs::path& dir, const Readers& readers) {
  // Relative names such as img/title.png now lead to the staged copy. This runs in the child, so
  // the parent keeps its own working folder.
  fs::current_path(dir);
  platform::sdl::SdlSceneRunner game;
  // The exit code tells the parent how far the game came: 3 for no start, 4 for a visit that did
  // not succeed.
  if (!game.started()) return 3;
  game::Progress().chosenCharacter = readers.character;
  for (scene::SceneId id : readers.scenes)
    if (!game.Visit(id, 3)) return 4;
  return game.Visit(scene::Menu, 3) ? 0 : 4;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Empty when the case passed, else what went wrong.
std::string Run(const fs::path& dir, const Case& c, const Readers& readers, int limitSeconds) {
  // Kept beside the staged folder, not in it, since Stage wipes that folder for each case.
  const fs::path errors = dir.parent_path() / "stderr.txt";
  // Output still buffered at the fork would exist in both processes and could be printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    if (!std::freopen(errors.c_str(), "w", stderr)) _exit(120);
    // Unlike _exit above, std::exit runs the exit handlers, so checks that report at the end of
    // the process get their turn.
    std::exit(Play(dir, readers));
  }
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + seconds(limitSeconds);
  int status = 0;
  // WNOHANG makes waitpid return at once, with 0 while the child is running, so the loop can watch
  // the clock between naps of 20 ms.
  while (waitpid(pid, &status, WNOHANG) != pid) {
    if (steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Waits for the killed child to be gone, which leaves no zombie and no process still using
      // the folder that the next case reuses.
      waitpid(pid, &status, 0);
      return "no end within " + std::to_string(limitSeconds) + " s";
    }
    std::this_thread::sleep_for(milliseconds(20));
  }
  const std::string said = Slurp(errors);
  std::string fault;
  // The signal is tested first, because the exit code has a meaning only for a child that ended by
  // itself.
  if (WIFSIGNALED(status))
    fault = "killed by signal " + std::to_string(WTERMSIG(status));
  else if (WEXITSTATUS(status) != 0)
    fault = "exit code " + std::to_string(WEXITSTATUS(status));
  else if (said.size() > 16384)
    fault = "stderr of " + std::to_string(said.size()) + " bytes";
  else {
    // Not being named at all is fine, as a broken file may still load; a second mention is what
    // fails the case.
    std::size_t named = 0;
    for (std::size_t at = said.find(c.file); at != std::string::npos;
         at = said.find(c.file, at + 1))
      ++named;
    if (named > 1) fault = "the file was named " + std::to_string(named) + " times";
  }
  if (!fault.empty()) fault += "; stderr:\n" + said.substr(0, 4000);
  return fault;
}

// Text that does not start with a number gives 0.
int Number(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

}  // namespace

// Returns 0 when every case passed, 1 when at least one failed, and 2 for an unknown flag or a
// game folder without files.
int main(int argc, char** argv) {
  int cases = 300, first = 0, limit = 30;
  unsigned seed = 20261217;
  fs::path game = fs::current_path();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--cases")
      cases = Number(argv[i + 1]);
    else if (flag == "--first")
      first = Number(argv[i + 1]);
    else if (flag == "--seed")
      seed = static_cast<unsigned>(Number(argv[i + 1]));
    else if (flag == "--limit")
      limit = Number(argv[i + 1]);
    else if (flag == "--game-dir")
      game = argv[i + 1];
    else {
      std::cerr << "usage: shionagi_fuzz [--cases N] [--first K] [--seed N] [--limit SECONDS] "
                   "[--game-dir DIR]\n";
      return 2;
    }
  }
  game = fs::absolute(game);
  std::vector<std::string> files;
  for (const char* part : {"img", "music", "ShaderFiles"})
    for (const auto& entry : fs::directory_iterator(game / part))
      files.push_back(fs::relative(entry.path(), game).string());
  // Directory order is not fixed, and case numbers pick files by index, so sorting keeps a number
  // tied to its file between runs.
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::cerr << "shionagi_fuzz: no run-time files in " << game << "\n";
    return 2;
  }
  const std::vector<Case> known = KnownCases(game);
  const std::map<std::string, Readers> readers = FindReaders();
  // The process id keeps runs going on at the same time out of each other's folders.
  const fs::path work = fs::temp_directory_path() / ("shionagi-fuzz-" + std::to_string(getpid()));
  int failed = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int n = first; n < first + cases; ++n) {
    Case c;
    // The lowest numbers are the fixed cases, which the seed does not affect.
    if (n < static_cast<int>(known.size())) {
      c = known[static_cast<std::size_t>(n)];
    } else {
      // Each number gets a generator of its own, so a case run alone through --first has the same
      // mutation as in a full run.
      std::mt19937 rng(seed + static_cast<unsigned>(n) * 7919u);
      // The files are taken in turn: with 50 of them, case 107 breaks the one at index 7.
      c.file = files[static_cast<std::size_t>(n) % files.size()];
      Mutate(c, ReadBytes(game / c.file), rng);
    }
    const auto found = readers.find(c.file);
    // A file that no scene was seen to read is still tried, with character 1 and the title alone.
    const Readers who = found != readers.end() ? found->second : Readers{1, {scene::Menu}};
    Stage(game, work / "run", c);
    const std::string fault = Run(work / "run", c, who, limit);
    if (!fault.empty()) {
      ++failed;
      std::cout << "FAIL case " << n << " (seed " << seed << "): " << c.file << ", " << c.how
                << ": " << fault << "\n";
    }
  }
  fs::remove_all(work);
  const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "shionagi_fuzz: " << cases - failed << " of " << cases << " cases passed in "
            << static_cast<int>(took) << " s (" << known.size() << " fixed, seed " << seed << ")\n";
  return failed == 0 ? 0 : 1;
}
