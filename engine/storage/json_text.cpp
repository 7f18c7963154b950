// Json to and from text. This is the only file that pays for the parser's header.
#include <nlohmann/json.hpp>

#include "engine/storage/json.h"

namespace vlmr {
namespace {

using Foreign = nlohmann::ordered_json;

// Builds the value from the parser's events, and stops before nesting can exhaust the stack.
class Builder final : public nlohmann::json_sax<Foreign> {
 public:
  Json TakeResult() { return std::move(_result); }

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(Json(value)); }
  bool number_integer(std::int64_t value) override { return Add(Json(value)); }
  bool number_unsigned(std::uint64_t value) override {
    if (!std::in_range<std::int64_t>(value)) return Add(Json(static_cast<double>(value)));
    return Add(Json(static_cast<std::int64_t>(value)));
  }
  bool number_float(double value, const std::string&) override { return Add(Json(value)); }
  bool string(std::string& value) override { return Add(Json(std::move(value))); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(true); }
  bool key(std::string& name) override {
    _open.back().members.push_back({std::move(name), Json()});
    return true;
  }
  bool end_object() override { return Close(Json(std::move(_open.back().members))); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(Json(std::move(_open.back().items))); }

  bool parse_error(std::size_t, const std::string&, const Foreign::exception& error) override {
    // Without the parser's error code in front, and its echo of the input behind.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    throw JsonError("", std::string(message.substr(0, message.find("; last read")).substr(0, 200)));
  }

 private:
  struct Container {
    bool isObject;
    Json::Array items;
    Json::Object members;
  };

  bool Open(bool isObject) {
    if (_open.size() == Json::kMaxDepth) throw JsonError("", "nested too deeply");
    _open.push_back({isObject});
    return true;
  }

  bool Close(Json finished) {
    _open.pop_back();
    return Add(std::move(finished));
  }

  bool Add(Json value) {
    if (_open.empty()) {
      _result = std::move(value);
    } else if (_open.back().isObject) {
      _open.back().members.back().value = std::move(value);
    } else {
      _open.back().items.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Container> _open;
  Json _result;
};

Foreign ToForeign(const Json& value) {
  if (const auto* flag = value.If<bool>()) return *flag;
  if (const auto* whole = value.If<std::int64_t>()) return *whole;
  if (const auto* number = value.If<double>()) return *number;
  if (const auto* text = value.If<std::string>()) return *text;
  Foreign result;
  if (const auto* items = value.If<Json::Array>()) {
    result = Foreign::array();
    for (const Json& item : *items) result.push_back(ToForeign(item));
  } else if (const auto* members = value.If<Json::Object>()) {
    result = Foreign::object();
    for (const Json::Member& member : *members) result[member.key] = ToForeign(member.value);
  }
  return result;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder;
  Foreign::sax_parse(text, &builder, Foreign::input_format_t::json, /*strict=*/true,
                     /*ignore_comments=*/true);
  return builder.TakeResult();
}

std::string Json::Dump() const {
  return ToForeign(*this).dump(-1, ' ', false, Foreign::error_handler_t::replace);
}

}  // namespace vlmr
