/*
 * Makes a damaged copy of a JSON or PNG file held as a string. JSON is mostly parsed, changed one
 * to three times and written out again: a change walks from the root through one random child at a
 * time until it replaces or removes something. Pictures get broken bytes, a rewritten header or
 * another picture altogether. The draws come from the caller's Random, passed by reference all the
 * way down, so adding or reordering a draw changes what a seed yields.
 */
#include "tests/whole_game/mutation.h"

#include "engine/render/bitmap.h"
#include "engine/storage/json.h"
#include "tests/whole_game/soak.h"

namespace vlmr {
namespace {

// clang-format off
constexpr const char* kNumbers[] = {
    "0", "1", "2", "-1", "-2", "7", "55", "99", "1000", "65536", "100000000", "-100000000",
    "2147483647", "2147483646", "-2147483648", "-2147483647", "2147483648", "4294967295",
    "9223372036854775807", "-9223372036854775808", "18446744073709551615",
    "0.5", "-0.0", "1e-45", "3.4e38", "-3.4e38", "1e308"};
// Each entry is JSON text that goes through Json::Parse, so a string carries its own quotes inside
// the raw literal.
constexpr const char* kOtherValues[] = {
    "null", "true", "false", "[]", "{}", "[null]", "[[]]", "[{}]", "[0, -1]", R"("")", R"([""])",
    R"("7")", R"("{0}{1}{")", R"("../../x")", R"("<size=1e30><b>")", R"("\u0000\n")"};
// clang-format on

std::string MutateBytes(std::string bytes, Random& random) {
  const int size = static_cast<int>(bytes.size());
  // Int leaves out its upper bound, so this is a valid index as long as bytes is not empty.
  const int at = random.Int(0, size);
  const int length = random.Int(1, 40);
  switch (random.Int(0, 7)) {
    case 0: return bytes.substr(0, at);
    case 1: return bytes.erase(at, length);
    case 2: return bytes.insert(at, bytes.substr(at, length));
    // The factor is 0 or 1: an empty file, or zero bytes of the old length.
    case 3: return std::string(random.Int(0, 2) * size, '\0');
    case 4: return std::string(100'000, '[');
    default:
      for (int flips = random.Int(1, 4); flips > 0; --flips) {
        const int bit = random.Int(0, size * 8);
        // Bit 13 is in byte 1 under the mask 1 << 5. Two flips can hit the same bit and cancel
        // out.
        bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << bit % 8));
      }
      return bytes;
  }
}

Json MutateValue(const Json& value, Random& random);

Json MutateList(Json::Array items, Random& random) {
  const int at = random.Int(0, static_cast<int>(items.size()));
  switch (random.Int(0, 8)) {
    case 0: items.resize(at); break;
    case 1: items.erase(items.begin() + at); break;
    case 2: items.resize(items.size() + random.Int(1, 300), Json(items[at])); break;
    case 3: items[0] = MutateValue(items[0], random); break;  // The first is the one in use.
    default: items[at] = MutateValue(items[at], random);
  }
  return Json(std::move(items));
}

Json MutateMembers(Json::Object members, Random& random) {
  const auto member = members.begin() + random.Int(0, static_cast<int>(members.size()));
  if (OneIn(random, 8)) {
    members.erase(member);
  } else {
    member->value = MutateValue(member->value, random);
  }
  return Json(std::move(members));
}

// Most values keep their type, since any other is simply taken for a missing key.
Json MutateValue(const Json& value, Random& random) {
  if (OneIn(random, 10)) return Json::Parse(AnyOf(random, kOtherValues));
  const auto* items = value.If<Json::Array>();
  if (items && !items->empty()) return MutateList(*items, random);
  const auto* members = value.If<Json::Object>();
  if (members && !members->empty()) return MutateMembers(*members, random);
  if (const auto* flag = value.If<bool>()) return Json(!*flag);
  if (const auto* text = value.If<std::string>()) {
    if (OneIn(random, 4)) return Json(std::string(20'000, 'W'));
    // The added space keeps an empty text from reaching MutateBytes, and the cut limits its run of
    // 100,000 brackets to 200.
    return Json(MutateBytes(*text + ' ', random).substr(0, 200));
  }
  // Null, an empty list and an empty object also end up here and turn into numbers.
  if (OneIn(random, 4)) return Json(std::int64_t{random.Int(-3, 70)});
  return Json::Parse(AnyOf(random, kNumbers));
}

void PutWord(std::string& bytes, std::size_t at, std::uint32_t word) {
  // Highest byte first, as PNG stores its integers: 4097 becomes 00 00 10 01.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(word >> (24 - 8 * i));
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = ~0U;
  // A plain char may be signed, and a byte from 0x80 up would then spill ones into the upper bits
  // of crc.
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

std::string ForgeHeader(std::string png, Random& random) {
  constexpr std::size_t kChunk = 12, kWidth = 16, kHeight = 20, kDepth = 24, kChecksum = 29;
  constexpr std::uint32_t kSides[] = {0, 1, 255, 4096, 4097, 65536, 0x7FFFFFFF, 0xFFFFFFFF};
  if (OneIn(random, 2)) PutWord(png, kWidth, AnyOf(random, kSides));
  if (OneIn(random, 2)) PutWord(png, kHeight, AnyOf(random, kSides));
  const int field = random.Int(0, 5);  // Depth, colour type, compression, filter, interlacing.
  if (OneIn(random, 2)) png[kDepth + field] = static_cast<char>(random.Int(0, 17));
  // The sum covers bytes 12 to 28, the chunk's type and its 13 bytes of data. With a stale sum a
  // decoder could turn the file down before it looks at the forged fields.
  PutWord(png, kChecksum, Crc32(std::string_view(png).substr(kChunk, kChecksum - kChunk)));
  return png;
}

}  // namespace

std::string MutateKeyFile(const std::string& text, Random& random) {
  if (OneIn(random, 6)) return MutateBytes(text, random);
  Json values = Json::Parse(text);
  // The root itself can be replaced, by null for instance, so the result is JSON but not always an
  // object.
  for (int changes = random.Int(1, 4); changes > 0; --changes) values = MutateValue(values, random);
  return values.Dump();
}

std::string MutatePicture(const std::string& png, Random& random) {
  constexpr Vec2i kOddSizes[] = {{1, 1}, {1, 4096}, {4096, 1}, {3, 7}, {700, 641}};
  switch (random.Int(0, 3)) {
    case 0: return MutateBytes(png, random);
    case 1: return ForgeHeader(png, random);
    default: return Bitmap(AnyOf(random, kOddSizes)).EncodePng();
  }
}

}  // namespace vlmr
