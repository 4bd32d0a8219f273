/*
 * Reads hand-edited JSON into typed values and refuses bad ones with a message that names file,
 * line and column. ParseJsonDocument keeps the text beside the parsed root; a JsonValue then walks
 * that root and carries the way to its value in two spellings. Valid text is parsed once. When a
 * check fails, Fail parses the text again with a counting iterator and a callback to find the
 * place, then throws. A JsonValue only points into its document, which therefore has to outlive it
 * and stay where it is.
 */
#include "commands/folder/json_document.h"

#include <iterator>

#include "commands/texts/folder_messages.h"
#include "common/file_io.h"
#include "common/hash_text.h"

namespace quillet {
namespace {

// Walks the text for the parser and counts the characters it has taken, so
// that the parser's callback knows where it stands.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, std::size_t* taken) : at_(at), taken_(taken) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    ++*taken_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  // Points to a counter outside the iterator: the parser works on copies of the iterator, and they
  // must all add to the same count.
  std::size_t* taken_;
};

Text PlaceText(const std::string& fileName, JsonPlace place) {
  return msg::JsonPlace(fileName, place.line, place.column);
}

// One open object or array while the text is parsed.
struct Frame {
  std::string pointer;
  bool isArray = false;
  // The place of the item being read in an array; key is its counterpart for an object.
  std::size_t index = 0;
  std::string key;
};

// JSON pointer gives ~ and / a meaning of their own, so a key holding them is escaped: a/b~c
// becomes a~1b~0c. Going character by character keeps the ~ of a new ~1 from being escaped again.
std::string EscapedToken(std::string_view key) {
  if (key.find_first_of("~/") == std::string_view::npos) return std::string(key);
  std::string token;
  for (const char c : key) {
    if (c == '~') {
      token += "~0";
    } else if (c == '/') {
      token += "~1";
    } else {
      token += c;
    }
  }
  return token;
}

std::string ChildPointer(const Frame& parent) {
  return parent.pointer + "/" + (parent.isArray ? std::to_string(parent.index) : EscapedToken(parent.key));
}

// What the parser's own message says after its code and place ("syntax
// error while parsing value - ...").
std::string ParserWords(const std::string& what) {
  std::string words = what;
  if (!words.empty() && words[0] == '[' && words.find("] ") != std::string::npos) {
    words = words.substr(words.find("] ") + 2);
  }
  const std::size_t column = words.find("column ");
  if (column == std::string::npos) return words;
  const std::size_t colon = words.find(": ", column);
  return colon == std::string::npos ? words : words.substr(colon + 2);
}

// True for the characters a number may be made of; placeHere uses it to tell whether the last
// character taken still belongs to the number.
bool EndsNumber(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

}  // namespace

JsonPlace JsonDocument::PlaceAt(std::size_t offset) const {
  JsonPlace place;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

namespace {

// The offset of the last character of the value at `pointer`, found by
// parsing the text again with a callback that follows the way to each value
// (which only a message needs); nothing where there is no such value.
std::optional<std::size_t> EndOfValue(std::string_view text, std::string_view pointer) {
  std::size_t taken = 0;
  std::optional<std::size_t> found;
  std::vector<Frame> frames;
  // Where a value ends: a number is known to have ended only once the
  // character after it was read.
  const auto placeHere = [&](bool number) {
    // The last character taken lies at taken - 1. In [12, 3] the parser has taken four characters
    // when it reports 12, so end is 3, the comma, and steps back to 2, the second digit. A number
    // that ends the text has nothing after it and does not step back.
    std::size_t end = taken == 0 ? 0 : taken - 1;
    if (number && end > 0 && end < text.size() && !EndsNumber(text[end])) --end;
    return end;
  };
  const auto note = [&](const std::string& at, bool number) {
    if (!found && at == pointer) found = placeHere(number);
  };
  const Json::parser_callback_t callback = [&](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start: {
        Frame frame;
        // Worked out before the push, while the last frame is still the parent; the root has the
        // empty pointer.
        frame.pointer = frames.empty() ? std::string() : ChildPointer(frames.back());
        frame.isArray = event == Json::parse_event_t::array_start;
        // An object or array is placed at its opening bracket, the last character taken at this
        // event.
        note(frame.pointer, false);
        frames.push_back(std::move(frame));
        break;
      }
      case Json::parse_event_t::key:
        if (!frames.empty()) frames.back().key = parsed.get<std::string>();
        break;
      case Json::parse_event_t::value:
        if (frames.empty()) {
          note("", parsed.is_number());
        } else {
          note(ChildPointer(frames.back()), parsed.is_number());
          // Moves on only after the note, which needs this item's own index.
          if (frames.back().isArray) ++frames.back().index;
        }
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!frames.empty()) frames.pop_back();
        // The object or array just closed may itself be an item of an array, which then moves on
        // too.
        if (!frames.empty() && frames.back().isArray) ++frames.back().index;
        break;
    }
    // False would make the parser discard what it has just read.
    return true;
  };
  try {
    (void)Json::parse(CountingIterator(text.data(), &taken),
                      CountingIterator(text.data() + text.size(), &taken), callback);
  } catch (const Json::exception&) {
  }
  return found;
}

// The refusal of a text that is not JSON, naming where the parser stopped:
// found by parsing it again, counting the characters taken.
[[noreturn]] void RefuseText(const JsonDocument& document) {
  const std::string_view text = document.text;
  std::size_t taken = 0;
  // parse_error is caught ahead of Json::exception, its base class; the other way round its byte
  // position would never be used.
  try {
    (void)Json::parse(CountingIterator(text.data(), &taken),
                      CountingIterator(text.data() + text.size(), &taken));
  } catch (const Json::parse_error& error) {
    // The parser's byte counts from 1, while PlaceAt takes an offset from 0.
    const std::size_t offset = error.byte == 0 ? 0 : error.byte - 1;
    throw JsonFileError(
        msg::JsonNotValid(PlaceText(document.fileName, document.PlaceAt(offset)), ParserWords(error.what())));
  } catch (const Json::exception& error) {
    // A number too large for any type ("1e999") ends the parse where it was
    // read, with no place of its own.
    throw JsonFileError(
        msg::JsonNotValid(PlaceText(document.fileName, document.PlaceAt(taken == 0 ? 0 : taken - 1)),
                          ParserWords(error.what())));
  }
  throw JsonFileError(msg::JsonNotValid(document.fileName));
}

}  // namespace

// The values' places are not kept: a message finds its value's place by
// parsing the text again (EndOfValue), so that a large file parses in one
// plain pass.
JsonDocument ParseJsonDocument(std::string text, std::string fileName) {
  JsonDocument document;
  document.fileName = std::move(fileName);
  // The text is stored before parsing because RefuseText reads it from the document.
  document.text = std::move(text);
  try {
    document.root = Json::parse(document.text);
  } catch (const Json::exception&) {
    RefuseText(document);
  }
  return document;
}

JsonDocument ReadJsonDocument(const std::filesystem::path& path, std::uint64_t maxBytes) {
  // One byte more than allowed is asked for, so that a file over the limit shows as such instead
  // of being cut at it and parsed in part.
  const ByteArray bytes = ReadFileBytes(path, maxBytes + 1);
  const auto name = path.filename().u8string();
  std::string fileName(name.begin(), name.end());
  if (bytes.size() > maxBytes) throw JsonFileError(msg::JsonFileTooLarge(fileName));
  return ParseJsonDocument(std::string(bytes.begin(), bytes.end()), std::move(fileName));
}

void WriteJsonFile(const std::filesystem::path& path, const Json& value, Durability durability) {
  // dump throws on a string that is not valid UTF-8; as it runs before the write, the file is then
  // left as it was.
  const std::string text = value.dump(2) + "\n";
  WriteOutputFile(path, ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                  durability);
}

// ---- JsonValue -------------------------------------------------------------

JsonValue::JsonValue(const JsonDocument& document) : JsonValue(document, document.root, "", "") {}

JsonValue::JsonValue(const JsonDocument& document, const Json& value, std::string pointer, std::string path)
    : document_(&document), value_(&value), pointer_(std::move(pointer)), path_(std::move(path)) {}

JsonPlace JsonValue::Place() const {
  const std::optional<std::size_t> end = EndOfValue(document_->text, pointer_);
  return end ? document_->PlaceAt(*end) : JsonPlace{};
}

std::string JsonValue::Path() const { return path_; }

void JsonValue::Fail(const Text& what) const {
  const JsonPlace place = Place();
  throw JsonFileError(msg::JsonProblem(
      path_.empty() ? PlaceText(document_->fileName, place)
                    : msg::JsonFieldPlace(document_->fileName, place.line, place.column, path_),
      what));
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  if (!value_->is_object()) Fail(msg::kJsonExpectedObject);
  const auto found = value_->find(key);
  if (found == value_->end()) return std::nullopt;
  // Two spellings of the way grow side by side: /textures/3/hash for EndOfValue, with the key
  // escaped, and textures[3].hash for the message.
  std::string pointer = pointer_;
  pointer += '/';
  pointer += EscapedToken(key);
  std::string path = path_;
  if (!path.empty()) path += '.';
  path += key;
  return JsonValue(*document_, *found, std::move(pointer), std::move(path));
}

JsonValue JsonValue::Member(std::string_view key) const {
  std::optional<JsonValue> member = Find(key);
  if (!member) Fail(msg::JsonFieldMissing(key));
  return *member;
}

void JsonValue::OnlyMembers(const std::vector<std::string_view>& known) const {
  if (!value_->is_object()) Fail(msg::kJsonExpectedObject);
  for (const auto& [key, member] : value_->items()) {
    bool listed = false;
    for (const std::string_view name : known) listed = listed || name == key;
    // Find cannot come back empty, as the key was just read from this object; failing on the
    // member puts the message at the unknown field.
    if (!listed) Find(key)->Fail(msg::JsonUnknownField(key));
  }
}

std::vector<JsonValue> JsonValue::Items() const {
  if (!value_->is_array()) Fail(msg::kJsonExpectedList);
  std::vector<JsonValue> items;
  items.reserve(value_->size());
  for (std::size_t i = 0; i < value_->size(); ++i) {
    items.push_back(JsonValue(*document_, (*value_)[i], pointer_ + "/" + std::to_string(i),
                              path_ + "[" + std::to_string(i) + "]"));
  }
  return items;
}

std::string JsonValue::String() const {
  if (!value_->is_string()) Fail(msg::kJsonExpectedText);
  return value_->get<std::string>();
}

bool JsonValue::Bool() const {
  if (!value_->is_boolean()) Fail(msg::kJsonExpectedBool);
  return value_->get<bool>();
}

std::int64_t JsonValue::Integer(std::int64_t min, std::int64_t max) const {
  const Text expected = msg::JsonExpectedWholeNumber(min, max);
  if (value_->is_number_unsigned()) {
    const auto value = value_->get<std::uint64_t>();
    // min is compared only when positive: cast to unsigned, -1 would become the largest value and
    // refuse nearly every number.
    if (value > static_cast<std::uint64_t>(max) || (min > 0 && value < static_cast<std::uint64_t>(min))) {
      Fail(expected);
    }
    return static_cast<std::int64_t>(value);
  }
  // Numbers written with a fraction are refused even when whole, as 1.0 is, and so are those too
  // large for 64 bits, which the parser stores as floating point.
  if (!value_->is_number_integer()) Fail(expected);
  const auto value = value_->get<std::int64_t>();
  if (value < min || value > max) Fail(expected);
  return value;
}

namespace {

std::optional<std::uint8_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace

std::uint32_t JsonValue::Hex32() const {
  constexpr TextTemplate kExpected = msg::kJsonExpectedHex;
  if (!value_->is_string()) Fail(kExpected);
  const std::string text = value_->get<std::string>();
  // Without 0x the digits are not tried at all, so 1A2B is refused.
  const bool prefixed = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::optional<std::uint32_t> value =
      prefixed ? ParseHexDigits(std::string_view(text).substr(2)) : std::nullopt;
  if (!value) Fail(kExpected);
  return *value;
}

ByteArray JsonValue::HexBytes(std::size_t length) const {
  const Text expected = msg::JsonExpectedHexDigits(static_cast<std::int64_t>(length * 2));
  if (!value_->is_string()) Fail(expected);
  const std::string text = value_->get<std::string>();
  // With the length checked first, reading 2 * i + 1 stays within the text.
  if (text.size() != length * 2) Fail(expected);
  ByteArray bytes(length);
  for (std::size_t i = 0; i < length; ++i) {
    const auto high = HexDigit(text[2 * i]);
    const auto low = HexDigit(text[2 * i + 1]);
    if (!high || !low) Fail(expected);
    // For 1A, high is 1 and low is 10: 16 | 10 gives 26.
    bytes[i] = static_cast<std::uint8_t>(*high << 4 | *low);
  }
  return bytes;
}

std::string HexBytesText(ByteSpan bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

}  // namespace quillet
