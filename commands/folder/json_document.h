#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "commands/texts/text_template.h"
#include "common/byte_array.h"
#include "common/file_io.h"

// JSON files that people edit by hand (a pack folder's pack.json, a mod's
// mod.json): read through nlohmann/json, with the line and column of every
// value kept, so that a message about a value says where it is.
namespace quillet {

using Json = nlohmann::ordered_json;

// A JSON file that cannot be taken: the message names the file, the place
// and what is wrong ("pack.json, line 12, column 14 (textures[3].hash): ...").
class JsonFileError : public TextError {
 public:
  using TextError::TextError;
};

struct JsonPlace {
  std::int64_t line = 1;
  std::int64_t column = 1;
};

// A parsed file: its values and its text. Where a value lies is worked out
// from the text only for a message.
struct JsonDocument {
  std::string fileName;  // for messages
  Json root;
  std::string text;

  // The line and column of the character at `offset`.
  JsonPlace PlaceAt(std::size_t offset) const;
};

// Parses `text` (a file's contents). Throws JsonFileError for text that is
// not JSON, naming the line and column where the parser stopped.
JsonDocument ParseJsonDocument(std::string text, std::string fileName);

// Reads and parses the file, at most `maxBytes` of it. Throws JsonFileError,
// and FileError when the file cannot be read.
JsonDocument ReadJsonDocument(const std::filesystem::path& path, std::uint64_t maxBytes);

// Writes `value` as indented UTF-8 text with a final line break, replacing the
// file whole. Throws FileError.
void WriteJsonFile(const std::filesystem::path& path, const Json& value,
                   Durability durability = Durability::kUnsynced);

// One value of a document and the way to it, for reading fields with
// messages that name them. Every failure throws JsonFileError.
class JsonValue {
 public:
  explicit JsonValue(const JsonDocument& document);

  // A member of this object: Member refuses a missing one, Find gives nothing.
  JsonValue Member(std::string_view key) const;
  std::optional<JsonValue> Find(std::string_view key) const;
  // Refuses members other than `known` (a misspelt field name).
  void OnlyMembers(const std::vector<std::string_view>& known) const;
  // The items of this array.
  std::vector<JsonValue> Items() const;

  bool IsString() const { return value_->is_string(); }
  std::string String() const;
  bool Bool() const;
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  // "0x1A2B3C4D" (a hash or a bit pattern): 1 to 8 hex digits after "0x".
  std::uint32_t Hex32() const;
  // Hex digits of exactly `length` bytes.
  ByteArray HexBytes(std::size_t length) const;

  // "textures[3].hash"
  std::string Path() const;
  [[noreturn]] void Fail(const Text& what) const;

 private:
  JsonValue(const JsonDocument& document, const Json& value, std::string pointer, std::string path);
  JsonPlace Place() const;

  const JsonDocument* document_;
  const Json* value_;
  std::string pointer_;  // JSON pointer, for the places
  std::string path_;
};

// Bytes as hex digits, as HexBytes reads them (bit patterns and hashes are
// written as msg::HashText writes them).
std::string HexBytesText(ByteSpan bytes);

}  // namespace quillet
