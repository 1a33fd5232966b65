// Run-time files are checked before a decoder sees them: pictures by their
// PNG structure, sounds by their RIFF WAVE header or their Ogg pages
// (mended where they can be),
// and every file by what it is (regular, not empty, not huge) as it is read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "fixture_files.h"
#include "platform/ogg_check.h"
#include "platform/png_check.h"
#include "platform/run_time_files.h"
#include "platform/wav_check.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// PNG numbers are stored highest byte first: 8193 is 0x2001 and becomes 00 00 20 01. The buffer
// must already reach past at + 3, as nothing here grows it.
void PutBe32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
// RIFF and Ogg numbers are stored lowest byte first. Only the low `width` bytes are written: 7999
// is 0x1f3f and with width 4 becomes 3f 1f 00 00.
void PutLe(Bytes& b, std::size_t at, std::uint32_t v, int width) {
  for (int i = 0; i < width; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
// The top byte is widened to unsigned before its shift; as a plain int, a value of 0x80 or more
// would be shifted into the sign bit.
std::uint32_t Le32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
// Makes the header chunk's checksum right again after a change.
void ResealHeader(Bytes& png) {
  // The checksum covers the chunk's name and its 13 bytes of body, 17 in all, starting at 12 after
  // the 8-byte signature and the 4-byte length. It is stored right behind them, at 12 + 17 = 29.
  const std::uint32_t crc = fixture::Crc32(png.data() + 12, 17);
  PutBe32(png, 29, crc);
}
Bytes Png() { return fixture::EncodePng(4, 3, std::vector<fixture::Rgba>(12, {9, 8, 7, 255})); }
// The default place, 33, is just behind the header chunk: 8 bytes of signature and 25 of IHDR. The
// picture is taken by value, so the caller's own stays as it was.
Bytes WithChunk(Bytes png, const char* type, const Bytes& body, std::size_t at = 33) {
  Bytes chunk;
  fixture::Chunk(chunk, type, body);
  png.insert(png.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
  return png;
}

TEST(PngCheck, SoundPicturesPassAndBrokenOnesAreNamed) {
  EXPECT_EQ(platform::FindPngFault(Png()), std::nullopt);
  // A background colour for a colour picture is three 16-bit samples, so 6 bytes is the length
  // that passes; the 2000-byte one below is refused.
  EXPECT_EQ(platform::FindPngFault(WithChunk(Png(), "bKGD", {0, 1, 0, 2, 0, 3})), std::nullopt);

  struct Fault {
    const char* what;
    // Changes a sound picture in place, so each case differs from a passing one by this step
    // alone.
    std::function<void(Bytes&)> change;
    const char* reason;
  };
  // Where the offsets fall: the header chunk ends at 33, the next chunk's length is at 33 and its
  // body starts at 41, so byte 45 is inside that body. The end marker is the last 12 bytes.
  const Fault faults[] = {
      {"not a PNG", [](Bytes& b) { b = fixture::EncodeWav(4); }, "not a PNG"},
      {"cut in the header", [](Bytes& b) { b.resize(20); }, "runs past the end"},
      {"cut to 43 bytes", [](Bytes& b) { b.resize(43); }, "cut short"},
      {"no end marker", [](Bytes& b) { b.resize(b.size() - 12); }, "cut short"},
      {"a flipped bit", [](Bytes& b) { b[45] ^= 4; }, "checksum"},
      {"65535 wide",
       [](Bytes& b) {
         PutBe32(b, 16, 65535);
         // Without the new checksum the file would be broken in two ways, and the reason given
         // need not be the range. The size cases below reseal for the same reason.
         ResealHeader(b);
       },
       "out of range"},
      {"8193 high",
       [](Bytes& b) {
         // One more than 8192, a height that passes further down.
         PutBe32(b, 20, 8193);
         ResealHeader(b);
       },
       "out of range"},
      {"8192 x 8192, 256 MB decoded",
       [](Bytes& b) {
         // Each side passes on its own, but 8192 * 8192 pixels of 4 bytes are 256 MB, so the area
         // has to be limited as well as the sides.
         PutBe32(b, 16, 8192);
         PutBe32(b, 20, 8192);
         ResealHeader(b);
       },
       "out of range"},
      {"4097 x 4096, one row over 64 MB decoded",
       [](Bytes& b) {
         // 4097 * 4096 * 4 is 67,125,248 bytes, 16,384 more than 64 MB; 4096 x 4096 just fits and
         // passes below.
         PutBe32(b, 16, 4097);
         PutBe32(b, 20, 4096);
         ResealHeader(b);
       },
       "out of range"},
      {"0 wide",
       [](Bytes& b) {
         PutBe32(b, 16, 0);
         ResealHeader(b);
       },
       "out of range"},
      {"a length past the end", [](Bytes& b) { PutBe32(b, 33, 0x7fffffff); }, "runs past the end"},
      {"a 2000-byte bKGD", [](Bytes& b) { b = WithChunk(b, "bKGD", Bytes(2000)); }, "wrong length"},
      {"a second header",
       [](Bytes& b) { b = WithChunk(b, "IHDR", Bytes(b.begin() + 16, b.begin() + 29)); },
       "second header"},
      {"no image data", [](Bytes& b) { b.erase(b.begin() + 33, b.end() - 12); }, "no image data"},
      {"a chunk name that is no name", [](Bytes& b) { b = WithChunk(b, "b\x01GD", {1}); }, "name"},
  };
  for (const Fault& f : faults) {
    Bytes png = Png();
    f.change(png);
    const auto fault = platform::FindPngFault(png);
    // Stops here if nothing was found, because the next line reads the reason out of the optional.
    ASSERT_TRUE(fault.has_value()) << f.what;
    EXPECT_NE(fault->find(f.reason), std::string::npos) << f.what << ": " << *fault;
  }

  // Up to the cap a header is taken at its word, however long or thin.
  for (auto [w, h] : {std::pair{4096u, 4096u}, {8192u, 2048u}, {1u, 8192u}}) {
    // The first two sizes come to exactly 64 MB, 4096 * 4096 * 4 and 8192 * 2048 * 4, so the cap
    // itself is allowed. The image data is still that of a 4 x 3 picture: the check does not hold
    // it against the header.
    Bytes png = Png();
    PutBe32(png, 16, w);
    PutBe32(png, 20, h);
    ResealHeader(png);
    platform::ImageSize size;
    EXPECT_EQ(platform::FindPngFault(png, &size), std::nullopt) << w << " x " << h;
    EXPECT_EQ(size.width, static_cast<int>(w));
    EXPECT_EQ(size.height, static_cast<int>(h));
  }
}

// The fixture's WAV: "fmt " body at 20 (tag, channels 22, rate 24, byte
// rate 28, block 32, bits 34), "data" at 36, its length at 40, samples at 44.
TEST(WavCheck, RejectsWhatTheMixerCannotTake) {
  Bytes sound = fixture::EncodeWav(100);
  // MendWav works on the buffer it is given, so a copy is needed both to show that nothing changed
  // and to start each case below afresh.
  const Bytes before = sound;
  EXPECT_EQ(platform::MendWav(sound), std::nullopt);
  EXPECT_EQ(sound, before);  // a sound file is left as it is

  // One header field to overwrite: where it is, how many bytes it takes, the bad value, and words
  // the reason must contain.
  struct Field {
    std::size_t at;
    int width;
    std::uint32_t value;
    const char* reason;
  };
  // Every other field stays valid. A block size of 3 is wrong because 16-bit stereo takes 2 * 2 =
  // 4 bytes a frame, and a format body of 8 bytes cannot hold the fields up to offset 34.
  const Field fields[] = {
      {22, 2, 0, "0 channels"},     {22, 2, 9, "9 channels"},       {24, 4, 0, "sample rate"},
      {24, 4, 7999, "sample rate"}, {24, 4, 192001, "sample rate"}, {34, 2, 12, "12-bit"},
      {34, 2, 0, "0-bit"},          {32, 2, 3, "block size"},       {20, 2, 2, "neither PCM"},
      {16, 4, 8, "too short"}};
  for (const Field& f : fields) {
    Bytes b = before;
    PutLe(b, f.at, f.value, f.width);
    const auto fault = platform::MendWav(b);
    ASSERT_TRUE(fault.has_value()) << f.at << " = " << f.value;
    EXPECT_NE(fault->find(f.reason), std::string::npos) << *fault;
  }
  Bytes png = fixture::EncodePng(1, 1, {{0, 0, 0, 0}});
  EXPECT_TRUE(platform::MendWav(png).has_value());
  // The first 36 bytes are the 12-byte RIFF header and the 24-byte format chunk, so the file ends
  // just before its data chunk.
  Bytes noData(before.begin(), before.begin() + 36);
  EXPECT_TRUE(platform::MendWav(noData).has_value());
  Bytes fmtAfterData = before;
  // Offset 12 holds the first chunk's name. With "data" written over "fmt ", data comes up before
  // any format has been read.
  std::copy_n("data", 4, fmtAfterData.begin() + 12);
  EXPECT_TRUE(platform::MendWav(fmtAfterData).has_value());
}

TEST(WavCheck, MendsDataPastTheEndAndImpossibleLoops) {
  Bytes cut = fixture::EncodeWav(100);
  // 247 bytes are left while the data chunk still claims 400. Of the 203 bytes after the header,
  // only 200 make whole 4-byte frames.
  cut.resize(44 + 4 * 50 + 3);  // 50 frames and a part
  ASSERT_EQ(platform::MendWav(cut), std::nullopt);
  EXPECT_EQ(Le32(cut, 40), 200u);
  EXPECT_EQ(cut.size(), 244u);
  // All three lengths have to agree after mending: 200 bytes of data, a file of 44 + 200 = 244,
  // and a RIFF size that leaves out its own first 8 bytes, 236.
  EXPECT_EQ(Le32(cut, 4), 236u);

  // A sample-loop chunk claiming 0x7fffffff loops, holding three: one
  // sound, one with its end past the samples, one running backwards.
  Bytes smpl{'s', 'm', 'p', 'l', 0, 0, 0, 0};
  // 8 bytes of chunk name and length, 36 of fixed fields, then 24 for each loop: 116 in all.
  smpl.resize(8 + 36 + 3 * 24);
  PutLe(smpl, 4, 36 + 3 * 24, 4);
  // The loop count is at 28 in the body. It is set far beyond the three records that the chunk's
  // length has room for.
  PutLe(smpl, 8 + 28, 0x7fffffff, 4);
  // First and last frame of each loop. The sound has frames 0 to 99, so an end at 100 is already
  // one too far.
  const std::uint32_t loops[3][2] = {{10, 50}, {10, 100}, {60, 20}};
  for (int i = 0; i < 3; ++i) {
    PutLe(smpl, 8 + 36 + 24 * i + 8, loops[i][0], 4);
    PutLe(smpl, 8 + 36 + 24 * i + 12, loops[i][1], 4);
  }
  Bytes looped = fixture::EncodeWav(100);
  // Goes in at 12, ahead of the format chunk, so the offsets below count from 12 and not from the
  // usual WAV layout.
  looped.insert(looped.begin() + 12, smpl.begin(), smpl.end());
  ASSERT_EQ(platform::MendWav(looped), std::nullopt);
  // The count drops from 0x7fffffff to the one loop that can be played, and that loop, ending at
  // 50, stands in the first record.
  EXPECT_EQ(Le32(looped, 12 + 8 + 28), 1u);
  EXPECT_EQ(Le32(looped, 12 + 8 + 36 + 12), 50u);

  // Too short to hold its own header: no longer a loop chunk at all.
  Bytes stub = fixture::EncodeWav(100);
  // Claims a body of 4 bytes, where the fixed fields alone need 36, so there is no loop count to
  // correct.
  const Bytes tiny{'s', 'm', 'p', 'l', 4, 0, 0, 0, 0xff, 0xff, 0xff, 0xff};
  stub.insert(stub.begin() + 12, tiny.begin(), tiny.end());
  ASSERT_EQ(platform::MendWav(stub), std::nullopt);
  // Renaming the chunk makes readers pass over it, and the chunks behind it need not move.
  EXPECT_EQ(std::string(stub.begin() + 12, stub.begin() + 16), "JUNK");
}

// IMA ADPCM in 1024-byte stereo blocks of 1017 frames, as sox writes it.
TEST(WavCheck, TakesImaAdpcmInWholeBlocks) {
  const Bytes pcm = fixture::EncodeWav(512);  // 2048 bytes of data: two blocks
  // Turns the PCM header into an ADPCM one by patching the tag, the block size and the bits. The
  // data bytes stay as they were, so only the header and the lengths are being judged.
  auto adpcm = [&](std::uint32_t bits, std::uint32_t block) {
    Bytes b = pcm;
    PutLe(b, 20, 0x11, 2);
    PutLe(b, 32, block, 2);
    PutLe(b, 34, bits, 2);
    return b;
  };
  // A block opens with 4 bytes for each channel, which hold one frame; the other 1016 bytes are
  // 4-bit samples for two channels, 1016 frames more, making 1017.
  Bytes good = adpcm(4, 1024);
  EXPECT_EQ(platform::MendWav(good), std::nullopt);
  // Stereo blocks go in steps of 8 bytes, and 1030 is not a multiple of 8. A block of 8 has room
  // for the two channel headers and no samples after them.
  const struct {
    std::uint32_t bits, block;
    const char* reason;
  } faults[] = {{16, 1024, "16-bit ADPCM"}, {4, 1030, "block size"}, {4, 8, "block size"}};
  for (const auto& f : faults) {
    Bytes b = adpcm(f.bits, f.block);
    const auto fault = platform::MendWav(b);
    ASSERT_TRUE(fault.has_value()) << f.bits << " bits, block " << f.block;
    EXPECT_NE(fault->find(f.reason), std::string::npos) << *fault;
  }
  Bytes cut = adpcm(4, 1024);
  cut.resize(44 + 1024 + 500);  // a block and a half
  ASSERT_EQ(platform::MendWav(cut), std::nullopt);
  EXPECT_EQ(Le32(cut, 40), 1024u);  // only whole blocks are kept
}

// Ogg Vorbis as the browser's and Windows' music is delivered: pages made
// here, each with its checksum, the first holding the identification header
// (channels at 11, rate at 12, block sizes at 28, framing at 29 of it).
constexpr std::size_t kOggIdAt = 28;  // the identification header in its page
// Computes the Ogg page checksum, highest bit first from a start of 0, and stores it at 22. The
// field is zeroed first because the sum is defined over the page with zeros there; resealing a
// sealed page would otherwise give another value.
void SealOggPage(Bytes& page) {
  PutLe(page, 22, 0, 4);
  std::uint32_t crc = 0;
  for (std::uint8_t byte : page) {
    crc ^= std::uint32_t{byte} << 24;
    for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  PutLe(page, 22, crc, 4);
}
// Flag 2 opens a stream and 4 ends it. Pages belong together by their serial, which is why it has
// a default, and must count up in `sequence`.
Bytes OggPage(std::uint8_t flags, std::uint32_t sequence, const Bytes& body,
              std::uint32_t serial = 0x5eed) {
  Bytes page{'O', 'g', 'g', 'S', 0, flags};
  // The fixed part of a page header is 27 bytes; growing to it fills the fields not set below,
  // such as the position, with zeros.
  page.resize(27);
  PutLe(page, 14, serial, 4);
  PutLe(page, 18, sequence, 4);
  page[26] = 1;
  // A length below 255 ends the packet, while 255 would mean that it goes on. Longer bodies would
  // need more entries, so keep them under 255 bytes.
  page.push_back(static_cast<std::uint8_t>(body.size()));  // one packet of under 255 bytes
  page.insert(page.end(), body.begin(), body.end());
  // Must come last, as the checksum covers the header fields and the body.
  SealOggPage(page);
  return page;
}
Bytes VorbisId() {
  Bytes id{1, 'v', 'o', 'r', 'b', 'i', 's'};
  // The version and the three bit rates stay zero from this resize; version 0 is the one that
  // passes.
  id.resize(30);
  id[11] = 2;
  PutLe(id, 12, 44100, 4);
  // Each half of the byte is a power of two: the low 8 gives 2^8 = 256 and the high b gives 2^11 =
  // 2048.
  id[28] = 0xb8;  // 256 and 2048
  id[29] = 1;
  return id;
}
// Plain joining, so it also serves to put two packets into one page body further down.
Bytes Ogg(const std::vector<Bytes>& pages) {
  Bytes file;
  for (const Bytes& p : pages) file.insert(file.end(), p.begin(), p.end());
  return file;
}
Bytes Ogg() {
  // The pages take 58, 88 and 118 bytes, a 28-byte header and the body each, so the file is 264
  // bytes. The offsets and cuts in the cases below build on these sizes.
  return Ogg({OggPage(2, 0, VorbisId()), OggPage(0, 1, Bytes(60, 3)), OggPage(4, 2, Bytes(90, 7))});
}

TEST(OggCheck, TakesOneWholeVorbisStreamAndNamesWhatIsWrong) {
  Bytes good = Ogg();
  const Bytes before = good;
  platform::WavLayout layout;
  ASSERT_EQ(platform::MendOgg(good, &layout), std::nullopt);
  EXPECT_EQ(good, before);
  EXPECT_EQ(layout.tag, platform::kOggVorbisTag);
  EXPECT_EQ(layout.channels, 2);
  EXPECT_EQ(layout.rate, 44100u);
  // For Ogg the data is the whole file, page headers included, and not just the packets.
  EXPECT_EQ(layout.dataLength, before.size());

  // The identification header's fields, each page sealed again after the change.
  const struct {
    std::size_t at;
    int width;
    std::uint32_t value;
    const char* reason;
  } fields[] = {{7, 4, 1, "version"},           {11, 1, 0, "0 channels"},
                {11, 1, 9, "9 channels"},       {12, 4, 7999, "sample rate"},
                {12, 4, 192001, "sample rate"}, {28, 1, 0x85, "block sizes"},
                {28, 1, 0xe8, "block sizes"},   {28, 1, 0x89, "block sizes"},
                {29, 1, 0, "block sizes"},      {1, 1, 'x', "identification"}};
  // The block size bytes each break one rule: 0x85 has a short block of 32, below the least of 64;
  // 0xe8 has a long one of 16384, above the most of 8192; 0x89 has the short one, 512, longer than
  // the long one, 256.
  for (const auto& f : fields) {
    Bytes id = VorbisId();
    PutLe(id, f.at, f.value, f.width);
    Bytes b = Ogg({OggPage(2, 0, id), OggPage(4, 1, Bytes(60, 3))});
    const auto fault = platform::MendOgg(b);
    ASSERT_TRUE(fault.has_value()) << f.at << " = " << f.value;
    EXPECT_NE(fault->find(f.reason), std::string::npos) << *fault;
  }

  // Faults in how the pages fit together; each page is sealed, so no checksum gets in the way. The
  // doubled header makes a body of 60 bytes where 30 are expected. A first page cut to 40 of its
  // 58 bytes is refused, since nothing whole would be left to keep.
  const struct {
    const char* what;
    Bytes file;
    const char* reason;
  } streams[] = {
      {"a WAV", fixture::EncodeWav(10), "not an Ogg"},
      {"no stream opened", Ogg({OggPage(0, 0, VorbisId())}), "does not open"},
      {"a second stream", Ogg({OggPage(2, 0, VorbisId()), OggPage(0, 1, Bytes(9), 0xbad)}),
       "more than one stream"},
      {"a stream opened again", Ogg({OggPage(2, 0, VorbisId()), OggPage(2, 1, VorbisId())}),
       "more than one stream"},
      {"a page missing", Ogg({OggPage(2, 0, VorbisId()), OggPage(4, 2, Bytes(9))}),
       "out of sequence"},
      {"two packets on the first page", Ogg({OggPage(2, 0, Ogg({VorbisId(), VorbisId()}))}),
       "identification"},
      {"the first page cut", Bytes(before.begin(), before.begin() + 40), "cut short"},
  };
  for (const auto& s : streams) {
    Bytes b = s.file;
    const auto fault = platform::MendOgg(b);
    ASSERT_TRUE(fault.has_value()) << s.what;
    EXPECT_NE(fault->find(s.reason), std::string::npos) << s.what << ": " << *fault;
  }
  // Byte 40 is in the sample rate on the first page, and the other is in the body of the last, so
  // the checksums are checked through to the end. The pages are not sealed again here, on purpose.
  for (std::size_t at : {std::size_t{kOggIdAt + 12}, before.size() - 5}) {
    Bytes flipped = before;
    flipped[at] ^= 0x10;
    const auto fault = platform::MendOgg(flipped);
    ASSERT_TRUE(fault.has_value()) << "a flipped bit at " << at;
    EXPECT_NE(fault->find("checksum"), std::string::npos) << *fault;
  }
}

TEST(OggCheck, CutsALastPageCutShortAndWhatFollowsTheEnd) {
  const Bytes whole = Ogg();
  // The last page is 28 + 90 = 118 bytes, which leaves 264 - 118 = 146 for the first two.
  const std::size_t twoPages = whole.size() - (28 + 90);
  Bytes cut(whole.begin(), whole.end() - 20);
  ASSERT_EQ(platform::MendOgg(cut), std::nullopt);
  // The damaged page goes as a whole, not just its missing part. The page marked as the stream's
  // end goes with it, and the file still passes.
  EXPECT_EQ(cut, Bytes(whole.begin(), whole.begin() + twoPages));

  Bytes trailing = whole;
  // The beginning of another page, too short to be a header. It comes after the page marked as the
  // end, so it is dropped and the tune is kept whole.
  trailing.insert(trailing.end(), {'O', 'g', 'g', 'S', 0, 0, 0});
  ASSERT_EQ(platform::MendOgg(trailing), std::nullopt);
  EXPECT_EQ(trailing, whole);

  // Of a tune read as it plays only the head is checked, and the data is
  // the whole file.
  const Bytes head(whole.begin(), whole.begin() + 70);
  platform::WavLayout layout;
  // The 70 bytes are the first page of 58 and 12 bytes of the second; that the second is
  // incomplete is no fault here. The length comes from the 5000 passed in, as the head cannot tell
  // it.
  ASSERT_EQ(platform::CheckOggHead(head, 5000, &layout), std::nullopt);
  EXPECT_EQ(layout.tag, platform::kOggVorbisTag);
  EXPECT_EQ(layout.dataLength, 5000u);
}

class RunTimeFileRead : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test runs going on side by side out of each other's directory.
    dir_ = fs::path(::testing::TempDir()) / ("run-time-files-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  // Removes the pipe and the links along with the files; a link is removed itself and not
  // followed.
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(RunTimeFileRead, ReadsRegularFilesWholeAndRefusesTheRestOnceEach) {
  fixture::WriteBytes(Path("ok.png"), Png());
  fixture::WriteBytes(Path("big.png"), Bytes(5000));
  fixture::WriteBytes(Path("empty.png"), {});
  fs::create_directory(Path("dir.png"));
  // Opening a pipe to read normally waits for a writer, and none comes here, so the reader has to
  // turn it away without waiting.
  ASSERT_EQ(mkfifo(Path("fifo.png").c_str(), 0644), 0);
  // A link to itself: it exists by name, but following it ends in an error and no file.
  fs::create_symlink("loop.png", Path("loop.png"));

  // One object serves both rounds below, so that it can remember which files it has already named.
  platform::RunTimeFiles files;
  ::testing::internal::CaptureStderr();
  const auto start = std::chrono::steady_clock::now();
  // The second argument is the most bytes a file may have: the 5000 of big.png are over it.
  const auto ok = files.Read(Path("ok.png").c_str(), 4096);
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(*ok, Png());
  // The second round must refuse the same files again but add nothing to the messages.
  for (int twice = 0; twice < 2; ++twice)
    for (const char* name :
         {"missing.png", "big.png", "empty.png", "dir.png", "fifo.png", "loop.png"})
      EXPECT_FALSE(files.Read(Path(name).c_str(), 4096).has_value()) << name;
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "a read blocked";
  for (const char* name : {"big.png", "empty.png", "dir.png", "fifo.png", "loop.png"}) {
    const std::string line = "shionagi: " + Path(name) + ": skipped, ";
    const auto at = said.find(line);
    EXPECT_NE(at, std::string::npos) << name << " not named in:\n" << said;
    // Looks for the same line again behind the first one, which would mean the second round had
    // named the file too.
    EXPECT_EQ(said.find(line, at + 1), std::string::npos) << name << " named twice";
  }
  EXPECT_EQ(said.find("missing.png"), std::string::npos) << "a missing file is quiet";
  // Five refused files, one line each; this also catches a message about ok.png or any other stray
  // line.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 5) << said;
}

// A sound is judged by what it holds, not by its name: the music keeps its
// .wav names whatever its kind.
TEST_F(RunTimeFileRead, JudgesASoundByItsFirstBytes) {
  Bytes silent = VorbisId();
  silent[11] = 0;  // channels
  // The page is sealed after the channel count is changed, so the checksum holds and the count is
  // what gets named.
  const Bytes broken = Ogg({OggPage(2, 0, silent), OggPage(4, 1, Bytes(60, 3))});
  fixture::WriteBytes(Path("tune.wav"), Ogg());
  fixture::WriteBytes(Path("broken.wav"), broken);
  fixture::WriteBytes(Path("plain.wav"), fixture::EncodeWav(10));

  platform::RunTimeFiles files;
  ::testing::internal::CaptureStderr();
  platform::WavLayout layout;
  ASSERT_NE(files.ReadSound(Path("tune.wav").c_str(), &layout), nullptr);
  EXPECT_EQ(layout.tag, platform::kOggVorbisTag);
  ASSERT_TRUE(files.OpenSound(Path("tune.wav").c_str(), &layout).has_value());
  EXPECT_EQ(layout.tag, platform::kOggVorbisTag);
  ASSERT_NE(files.ReadSound(Path("plain.wav").c_str(), &layout), nullptr);
  // Tag 1 is PCM. The same layout held the Ogg tag a moment ago, so this also shows that it is
  // filled in anew.
  EXPECT_EQ(layout.tag, 1);
  // The layout may be left out when the caller does not need it.
  EXPECT_EQ(files.ReadSound(Path("broken.wav").c_str()), nullptr);
  EXPECT_FALSE(files.OpenSound(Path("broken.wav").c_str(), &layout).has_value());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("broken.wav: skipped, 0 channels"), std::string::npos) << said;
}

}  // namespace
