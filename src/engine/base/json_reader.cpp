// `Json::parse`. The JSON library is slow to compile, so this is the only file that includes it.
#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace engine {

// Builds the value from the parser's events, which, unlike its finished tree, tell a number's own text.
class Json::Reader : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_unsigned(std::uint64_t value) override { return add(value); }
    bool number_float(double, const std::string& text) override {
        Json number(text);
        number.kind_ = Kind::Number;
        return add(std::move(number));
    }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(object()); }
    bool key(std::string& name) override {
        open_.back().first = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The message opens with the library's own error code in brackets.
        const std::string_view message = error.what();
        fail("malformed JSON:{}", message.substr(message.find(']') + 1));
    }

private:
    // Writing, comparing and destroying a value recurse, so its depth must be bounded.
    static constexpr std::size_t kMaxDepth = 64;

    bool add(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (auto& [nextName, parent] = open_.back(); parent.isArray()) {
            parent.push(std::move(value));
        } else {
            parent.set(nextName, std::move(value));
        }
        return true;
    }

    bool open(Json container) {
        if (open_.size() == kMaxDepth) fail("malformed JSON: nested more than {} deep", kMaxDepth);
        open_.emplace_back("", std::move(container));
        return true;
    }

    bool close() {
        Json container = std::move(open_.back().second);
        open_.pop_back();
        return add(std::move(container));
    }

    // The unfinished arrays and objects, each with the name of the member being read.
    std::vector<Member> open_;
};

Json Json::parse(std::string_view text) {
    Reader reader;
    nlohmann::json::sax_parse(text, &reader);
    return std::move(reader.result);
}

}  // namespace engine
